/*
 * Runs the pattern tools. Each run is one generator call between StartProdu and SlutProdu, with
 * the busy indication held throughout.
 */
#include "imageprodutool.h"

#include "longoperation.h"
#include "patterns/patternrun.h"
#include "tools/tooltable.h"

TImageProduTool::TImageProduTool(QObject* AOwner) : TImageProdu(AOwner) {}

TImageProduTool::~TImageProduTool() = default;

void TImageProduTool::ProduTool() {
    // A tool number without a generator gives an empty function, and nothing runs.
    if (const PatternGenerator generator = GeneratorFor(ToolNr()))
        RunPattern(generator);
}

void TImageProduTool::RunPattern(PatternGenerator generator) {
    LongOperation busy;
    StartProdu();
    {
        const WorkRect& w = Work();
        PatternRun run(*this, w.X1, w.Y1, w.X2, w.Y2, RunStartFarve(), RunSlutFarve(), Sequence(),
                       Random(), Meta());
        generator(run);
    }
    SlutProdu();
}

#include "imageprodutool.h"

#include "longoperation.h"
#include "patterns/patternrun.h"
#include "tools/tooltable.h"

TImageProduTool::TImageProduTool(QObject* AOwner) : TImageProdu(AOwner) {}

TImageProduTool::~TImageProduTool() = default;

void TImageProduTool::ProduTool() {
    if (const PatternGenerator generator = GeneratorFor(FToolNr))
        RunPattern(generator);
}

void TImageProduTool::RunPattern(PatternGenerator generator) {
    LongOperation busy;
    StartProdu();
    {
        PatternRun run(*this, X1, Y1, X2, Y2, StartFarve, SlutFarve, FSequence, Random(),
                       *MetaBitmap);
        generator(run);
    }
    SlutProdu();
}

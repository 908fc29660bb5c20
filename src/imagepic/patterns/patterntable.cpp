/*
 * Maps a tool number to its pattern generator by searching a fixed table in order; a number with
 * no row gives a null generator.
 */
#include "patterngenerators.h"

namespace {

struct Row {
    int toolNr;
    PatternGenerator generator;
};

const Row kGenerators[] = {
    {50, TegnFadeStreg},   {60, MakePrikker},        {61, MakeLinier},     {62, MakeRektangler},
    {63, MakeZoomRekter},  {64, MakeRektangelVifte}, {65, MakeFunktioner}, {70, MakeElipser},
    {71, MakeZoomElipser}, {80, MakeCirkelVifte},
};

} // namespace

PatternGenerator GeneratorFor(int toolNr) {
    for (const Row& r : kGenerators)
        if (r.toolNr == toolNr)
            return r.generator;
    return nullptr;
}

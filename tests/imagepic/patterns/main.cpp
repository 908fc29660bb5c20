/*
 * Starts a GUI application, then hands the five pattern test classes to runTests.
 */
#include "runtests.h"
#include "tst_patterns.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return runTests<PatternSettingsTest, ColourSequenceTest, FigureWalkTest, GeneratorTest,
                    ProduTest>(argc, argv);
}

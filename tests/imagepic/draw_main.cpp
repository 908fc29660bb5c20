/*
 * Creates the GUI application the drawing tests need, then runs DrawShapesTest and DrawToolsTest.
 */
#include "runtests.h"
#include "tst_draw.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return runTests<DrawShapesTest, DrawToolsTest>(argc, argv);
}

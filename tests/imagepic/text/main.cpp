/*
 * Runs TekstXTest and TextLinesTest inside the QGuiApplication that font tests need.
 */
#include "runtests.h"
#include "tst_tekstx.h"
#include "tst_textlines.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return runTests<TekstXTest, TextLinesTest>(argc, argv);
}

#include "runtests.h"
#include "tst_tekstx.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    return runTests<TekstXTest>(argc, argv);
}

/*
 * Runs the BMP, ICO, JPEG and damaged-file test classes in one QCoreApplication.
 */
#include "runtests.h"
#include "tst_codecs.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTests<BmpCodecTest, IcoCodecTest, JpegCodecTest, DamagedFilesTest>(argc, argv);
}

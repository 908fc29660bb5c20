/*
 * Runs the text file, user folder and atomic file tests in one process.
 */
#include "runtests.h"
#include "tst_storage.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return runTests<TextFileTest, UserFoldersTest, AtomicFileTest>(argc, argv);
}

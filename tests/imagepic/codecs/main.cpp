#include "tst_codecs.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        BmpCodecTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        IcoCodecTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        JpegCodecTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        DamagedFilesTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_storage.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TextFileTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        UserFoldersTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

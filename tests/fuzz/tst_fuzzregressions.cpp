#include "fuzzinputs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

// Every input that ever crashed a reader (fuzz/regressions) and the seed
// corpus (fuzz/corpus) go through the reader again; under the sanitizer build
// any memory error or leak fails the suite.
class FuzzRegressionTest : public QObject {
    Q_OBJECT
private slots:
    void readerSurvives_data();
    void readerSurvives();
};

void FuzzRegressionTest::readerSurvives_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");
    for (const char* kind : {"regressions", "corpus"}) {
        const QString root = QStringLiteral(ZK_FUZZ_DIR "/") + QLatin1String(kind);
        for (const QString& target : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDirIterator it(root + u'/' + target, QDir::Files);
            while (it.hasNext()) {
                const QString file = it.next();
                QTest::newRow(qPrintable(QString("%1/%2/%3").arg(kind, target, it.fileName())))
                    << target << file;
            }
        }
    }
}

void FuzzRegressionTest::readerSurvives() {
    QFETCH(QString, target);
    QFETCH(QString, file);
    const fuzzinputs::Reader reader = fuzzinputs::readerFor(qPrintable(target));
    QVERIFY2(reader, qPrintable("no reader for " + target));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    reader(f.readAll());
}

QTEST_GUILESS_MAIN(FuzzRegressionTest)
#include "tst_fuzzregressions.moc"

/*
 * Reads the golden kontakter.txt and checks its four entries field by field in file order,
 * non-ASCII captions and paths included. It then writes those entries back and demands the exact
 * golden bytes, so reader and writer must agree on line breaks and encoding.
 */
#include "contactlist/listfile.h"
#include "goldenfile.h"
#include "testprogram.h"

#include <QTest>

// The list file on its own: the golden file's entries, and the same bytes back.
class ListFileTest : public QObject {
    Q_OBJECT
private slots:
    void goldenFileRoundTrip();
};

void ListFileTest::goldenFileRoundTrip() {
    const QString golden = QStringLiteral(ZK_FORMATS "/kontakter.txt");
    std::vector<TReopenRec> entries;
    QCOMPARE(readListFile(golden, entries), storage::ReadStatus::Ok);

    const QString k =
        QString::fromUtf8("/home/søren/.local/share/zunKontakter/Brugere/søren/Kontakter/");
    const std::vector<TReopenRec> want{
        {QString::fromUtf8("Tandlæge"), k + QString::fromUtf8("Tandlæge"), 1, 0},
        {"Mor og far", k + "Mor og far", 1, 1},
        {"Bager", k + "Bager", 0, 0},
        {QString::fromUtf8("Ærø Færgen"), k + QString::fromUtf8("Ærø Færgen"), 0, 1},
    };
    // Sizes are compared first, so the loop never indexes past the entries read.
    QCOMPARE(entries.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        QCOMPARE(entries[i].Caption, want[i].Caption);
        QCOMPARE(entries[i].Filnavn, want[i].Filnavn);
        QCOMPARE(entries[i].Favorit, want[i].Favorit);
        QCOMPARE(entries[i].Familie, want[i].Familie);
    }
    // The bytes written from the parsed entries must equal the golden file byte for byte.
    QCOMPARE(
        writtenBytes(golden, listFilePath, [&](const QString& p) { writeListFile(p, entries); }),
        readFile(golden));
}

ZK_TEST(ListFileTest)
#include "tst_listfile.moc"

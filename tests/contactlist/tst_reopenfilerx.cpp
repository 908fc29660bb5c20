/*
 * Tests TReopenFilerX, a list of entries loaded from and saved to a file of four lines per entry,
 * together with CompareText and SameText. init gives each test a fresh sandbox and a list pointed
 * at kontakter.txt inside it, so nothing carries over from test to test. The cases cover filtering
 * by ListeNummer, loading malformed input, the saved CRLF format, path-matching inserts, stable
 * sorting, moves and index limits, deletes, and a file that cannot be read, which must never be
 * overwritten by a later save.
 */
#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "sandbox.h"
#include "storage/textfile.h"
#include "testprogram.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One entry's four CRLF lines; group("A", "1", "0") gives "A\r\nC:\\K\\A\r\n1\r\n0\r\n".
QByteArray group(const char* caption, const char* fav, const char* fam) {
    return QByteArray(caption) + "\r\nC:\\K\\" + caption + "\r\n" + fav + "\r\n" + fam + "\r\n";
}

} // namespace

class ReopenFilerXTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before every test function and data row, so each starts with an empty
    // sandbox.
    void init() {
        box = std::make_unique<Sandbox>();
        list = std::make_unique<TReopenFilerX>();
        list->Itemfile = box->path() + "/kontakter.txt";
    }

    void compareText_data();
    void compareText();
    void loadsByListNumber_data();
    void loadsByListNumber();
    void malformedFileLoadsWhatItCan();
    void savesFourLinesPerEntry();
    void filteredListNeverWritesOrInserts();
    void insertReplacesSamePathIgnoringAsciiCase();
    void sortKeepsMatchingCaptionsInOrder();
    void moveLimitsAndIndexRules();
    void deleteWithoutMatchStillRewrites();
    void emptyListAndEmptyFile();
    void deleteItemFileStopsSaving();
    void unreadableFileIsNeverReplaced_data();
    void unreadableFileIsNeverReplaced();

private:
    std::unique_ptr<Sandbox> box;
    std::unique_ptr<TReopenFilerX> list;
};

// CompareText folds only ASCII case, puts Å before Æ before Ø, sorts the Danish letters after Z,
// lets a prefix sort first, and decides by the first differing character: "ab" is below "B"
// because 'a' folds to 'A'.
void ReopenFilerXTest::compareText_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("ascii-case-folds") << "tandlæge"
                                      << "Tandlæge" << 0;
    QTest::newRow("danish-not-folded") << "æble"
                                       << "Æble" << 1;
    QTest::newRow("å-before-æ") << "Å"
                                << "Æ" << -1;
    QTest::newRow("æ-before-ø") << "Æ"
                                << "Ø" << -1;
    QTest::newRow("lower-danish-after-capitals") << "Z"
                                                 << "å" << -1;
    QTest::newRow("prefix-is-smaller") << "Bo"
                                       << "Bob" << -1;
    QTest::newRow("first-difference-decides") << "ab"
                                              << "B" << -1;
    QTest::newRow("not-locale") << "_"
                                << "a" << 1; // '_' 0x5F > 'A' 0x41
}

void ReopenFilerXTest::compareText() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int c = CompareText(a, b);
    // Only the sign of CompareText is checked, and SameText must be true exactly when that sign is
    // zero.
    QCOMPARE((c > 0) - (c < 0), sign);
    QCOMPARE(SameText(a, b), sign == 0);
}

// 0 loads all entries, 1 only Favorit 1, 2 only Familie 1, 3 only entries with both flags 0, and
// any other number loads nothing.
void ReopenFilerXTest::loadsByListNumber_data() {
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("all") << 0 << QStringList{"A", "B", "C", "D"};
    QTest::newRow("favourites") << 1 << QStringList{"B"};
    QTest::newRow("family") << 2 << QStringList{"C"};
    QTest::newRow("others-both-zero") << 3 << QStringList{"A"};
    QTest::newRow("unknown-number") << 7 << QStringList{};
}

void ReopenFilerXTest::loadsByListNumber() {
    QFETCH(int, nummer);
    QFETCH(QStringList, captions);
    // D has the flag "2": neither a favourite nor one of the others.
    writeFile(list->Itemfile, group("A", "0", "0") + group("B", "1", "0") + group("C", "0", "1") +
                                  group("D", "2", "0"));
    QSignalSpy refreshed(list.get(), &TReopenFilerX::listChanged);
    list->ListeNummer = nummer;
    list->HentReopenFiler();
    QCOMPARE(list->captions(), captions);
    QCOMPARE(list->Antal(), captions.size());
    // listChanged fires once per load, even when no entry matches.
    QCOMPARE(refreshed.count(), 1);
}

// The file uses bare LF; A's flag "ja" is no number and reads as 0, and B lacks its two flag
// lines, so it is dropped.
void ReopenFilerXTest::malformedFileLoadsWhatItCan() {
    writeFile(list->Itemfile, "A\nC:\\K\\A\nja\n1\nB\nC:\\K\\B\n");
    list->HentReopenFiler();
    QCOMPARE(list->captions(), QStringList{"A"});
    QCOMPARE(list->entry(0)->Favorit, 0);
    QCOMPARE(list->entry(0)->Familie, 1);
}

// Each insert goes to the top and saves, so Bo comes first, and æ is written as the single byte
// \xE6, not as UTF-8.
void ReopenFilerXTest::savesFourLinesPerEntry() {
    list->InsertItem("C:\\K\\Tandlæge", "Tandlæge", 1, 0);
    list->InsertItem("C:\\K\\Bo", "Bo", 0, 1);
    QCOMPARE(
        readFile(list->Itemfile),
        QByteArray("Bo\r\nC:\\K\\Bo\r\n0\r\n1\r\nTandl\xE6ge\r\nC:\\K\\Tandl\xE6ge\r\n1\r\n0\r\n"));
}

// A filtered view never saves: InsertItem adds nothing, DeleteItem removes A from the view only,
// and the file keeps C, which a save of the view would lose.
void ReopenFilerXTest::filteredListNeverWritesOrInserts() {
    const QByteArray file = group("A", "1", "0") + group("B", "1", "1") + group("C", "0", "0");
    writeFile(list->Itemfile, file);
    list->ListeNummer = 1;
    list->HentReopenFiler();
    list->InsertItem("C:\\K\\X", "X", 1, 0);
    QCOMPARE(list->captions(), (QStringList{"A", "B"}));
    list->DeleteItem(0);
    QCOMPARE(list->captions(), QStringList{"B"});
    QCOMPARE(readFile(list->Itemfile), file);
}

void ReopenFilerXTest::insertReplacesSamePathIgnoringAsciiCase() {
    list->InsertItem("C:\\K\\Anna", "Anna", 0, 0);
    list->InsertItem("C:\\K\\Bo", "Bo", 0, 0);
    // The path matches Anna's ignoring ASCII case, so that entry is replaced and moves to the top
    // with the new caption and flags.
    list->InsertItem("c:\\k\\ANNA", "ANNA", 1, 1);
    QCOMPARE(list->captions(), (QStringList{"ANNA", "Bo"}));
    QCOMPARE(list->entry(0)->Favorit, 1);
    // Danish letters are not folded: a different path, so a new entry.
    list->InsertItem("C:\\K\\Æble", "Æble", 0, 0);
    list->InsertItem("C:\\K\\æble", "æble", 0, 0);
    QCOMPARE(list->Antal(), 4);
}

void ReopenFilerXTest::sortKeepsMatchingCaptionsInOrder() {
    int n = 0;
    for (const char* c : {"læge", "bager", "Bager", "Øster", "Åse", "Ærø"})
        list->InsertItem(QString("C:\\K\\%1").arg(n++), QString::fromUtf8(c), 0, 0);
    // Inserted at the top, so the list is now: Ærø Åse Øster Bager bager læge.
    list->sorterListe();
    // Bager and bager compare equal and keep their order from before the sort; the Danish captions
    // follow the ASCII ones.
    QCOMPARE(list->captions(), (QStringList{"Bager", "bager", "læge", "Åse", "Ærø", "Øster"}));
    QStringList lines;
    QVERIFY(storage::readLines(list->Itemfile, lines));
    // sorterListe saves, so the file now begins with Bager.
    QCOMPARE(lines.first(), QString("Bager"));
}

void ReopenFilerXTest::moveLimitsAndIndexRules() {
    // Inserting at the top gives A B C.
    for (const char* c : {"C", "B", "A"})
        list->InsertItem(QString("p") + c, c, 0, 0);
    const QByteArray saved = readFile(list->Itemfile);
    // Moves past either end return false and change nothing.
    QVERIFY(!list->flytOp(0));
    QVERIFY(!list->flytNed(list->Antal() - 1));
    QVERIFY(list->flytNed(0));
    QCOMPARE(list->captions(), (QStringList{"B", "A", "C"}));
    QCOMPARE(readFile(list->Itemfile), saved); // moving does not save
    QVERIFY(list->flytOp(2));
    QCOMPARE(list->captions(), (QStringList{"B", "C", "A"}));
    QCOMPARE(list->GetCaption(-1), QString());
    QCOMPARE(list->GetCaption(list->Antal()), QString());
    // Out-of-range indexes do nothing, so the count stays 3.
    list->SetCaption(5, "x");
    list->DeleteItem(5);
    QCOMPARE(list->Antal(), 3);
    // The caption lookup ignores ASCII case, so "c" finds C.
    QVERIFY(list->EksistererCaption("c"));
    QVERIFY(!list->EksistererCaption("D"));
}

// Even a path that matches nothing triggers a save, which rewrites the LF lines with CRLF.
void ReopenFilerXTest::deleteWithoutMatchStillRewrites() {
    writeFile(list->Itemfile, "A\nC:\\K\\A\n0\n0\n"); // LF only, as a hand edit might leave it
    list->HentReopenFiler();
    list->DeleteItem(QString("C:\\K\\nobody"));
    QCOMPARE(readFile(list->Itemfile), QByteArray("A\r\nC:\\K\\A\r\n0\r\n0\r\n"));
}

// Deleting all entries leaves an empty file, not a missing one, and loading it gives zero entries.
void ReopenFilerXTest::emptyListAndEmptyFile() {
    list->InsertItem("pA", "A", 0, 0);
    list->DeleteAlleItems();
    QCOMPARE(readFile(list->Itemfile), QByteArray());
    QVERIFY(QFile::exists(list->Itemfile));
    list->HentReopenFiler();
    QCOMPARE(list->Antal(), 0);
}

// DeleteItemFile removes the file and clears Itemfile, after which inserts are no longer saved
// anywhere.
void ReopenFilerXTest::deleteItemFileStopsSaving() {
    list->InsertItem("pA", "A", 0, 0);
    list->DeleteItemFile();
    QVERIFY(!QFile::exists(box->path() + "/kontakter.txt"));
    QVERIFY(list->Itemfile.isEmpty());
    list->InsertItem("pB", "B", 0, 0);
    QVERIFY(!QFile::exists(box->path() + "/kontakter.txt"));
}

// A list file in place of which stands a pipe, a link to an endless device
// or a huge file: loading neither hangs nor fills the memory, the user is
// told, and no save replaces the file with the empty list shown instead.
void ReopenFilerXTest::unreadableFileIsNeverReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("named-pipe") << "fifo";
    QTest::newRow("link-to-dev-zero") << "zero";
    QTest::newRow("too-large") << "large";
}

// After a load that fails, InsertItem must throw rather than save the empty list over the file.
void ReopenFilerXTest::unreadableFileIsNeverReplaced() {
    QFETCH(QString, kind);
    const QByteArray path = QFile::encodeName(list->Itemfile);
    if (kind == "fifo")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", list->Itemfile));
    else {
        writeFile(list->Itemfile, group("Anne", "0", "0"));
        // truncate extends the file to one byte past storage::kMaxTextFileBytes.
        QCOMPARE(::truncate(path.constData(), storage::kMaxTextFileBytes + 1), 0);
    }
    QSignalSpy told(list.get(), &TReopenFilerX::fileUnreadable);
    list->HentReopenFiler();
    QCOMPARE(list->Antal(), 0);
    QCOMPARE(told.count(), 1);
    QVERIFY(told.first().first().toString().contains(list->Itemfile));
    QVERIFY_THROWS_EXCEPTION(storage::FileError, list->InsertItem("C:\\K\\Bo", "Bo", 0, 0));
    // The pipe and the link to a device are no regular files, and the large file keeps its size,
    // proving nothing was written.
    QCOMPARE(QFileInfo(list->Itemfile).isFile(), kind == "large");
    if (kind == "large")
        QCOMPARE(QFileInfo(list->Itemfile).size(), storage::kMaxTextFileBytes + 1);
}

ZK_TEST(ReopenFilerXTest)
#include "tst_reopenfilerx.moc"

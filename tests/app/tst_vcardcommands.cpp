/*
 * Tests the vCard import and export commands of the main form through a MainFixture. importFiles
 * sets the file chooser and the preview of VCardCommands to lambdas, so an import runs without the
 * user and returns the rows the preview got, after any choices were made. The tests then read back
 * the list file, the contact folders and the card, memo and picture files: names as typed, name
 * clashes, bad inputs, drops, export of the shown list, a round trip, full disks, cancelling while
 * contacts are written, what an interrupted import leaves, and the card window's limits.
 */
#include "app/contactpanel.h"
#include "app/importpreview.h"
#include "app/listcommands.h"
#include "app/vcardcommands.h"
#include "card/cardfiles.h"
#include "contactlist/reopenfilerx.h"
#include "dialogdriver.h"
#include "imagepic/codecs/picturecodecs.h"
#include "imagepic/colorref.h"
#include "imagepic/imagepic.h"
#include "mainfixture.h"
#include "picture/picturemaker.h"
#include "pictures.h"
#include "storage/diskfault.h"
#include "storage/textfile.h"
#include "testprogram.h"
#include "toolkit/action.h"
#include "toolkit/listbox.h"
#include "vcard/cardmapping.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

using Rows = QList<vcardimport::Row>;

QString fixture(const QString& name) {
    // Path of a vCard fixture in the folder given at build time by ZK_VCARD_FIXTURES.
    return QStringLiteral(ZK_VCARD_FIXTURES "/") + name;
}

// Imports `files`, answering the preview with `answer` after `choose` has
// set the user's choices; returns the rows the preview showed.
Rows importFiles(MainFixture& f, const QStringList& files, bool answer = true,
                 const std::function<void(Rows&)>& choose = {}) {
    // The preview lambda writes into shown by reference, so the rows are only caught when the
    // preview runs before trigger() returns.
    Rows shown;
    VCardCommands& c = *f.form->vcardCommands;
    // openFiles returns the given paths instead of asking the user.
    c.openFiles = [files](QWidget*) { return files; };
    c.preview = [&](Rows& rows, QWidget*) {
        if (choose)
            choose(rows);
        // The copy is taken after choose, so callers get back the choices they made.
        shown = rows;
        return answer;
    };
    // Actions are updated first so the import command's enabled state matches the list now shown.
    f.updateActions();
    c.importerKontakter->trigger();
    return shown;
}

void insertTyped(MainFixture& f, const QString& name) {
    // The two numbers are the favourite and family flags, as the export and round-trip tests show;
    // here both are off.
    f.form->commands->insertContact(name, 0, 0);
}

TKontaktInfo cardOf(MainFixture& f, const QString& name) {
    TKontaktInfo info(name);
    card::getKontaktInfo(f.kontakter() + name, info);
    return info;
}

QImage pictureOf(MainFixture& f, const QString& name) {
    QImage image;
    // The picture file in the card folder is read as a bitmap.
    picturecodecs::readBmp(card::fileInFolder(f.kontakter() + name, card::kPictureFile), image);
    return image;
}

QImage rgb32(const QImage& image) {
    // Both sides are converted to RGB32 so images with equal pixels compare equal whatever format
    // they were read in.
    return image.convertToFormat(QImage::Format_RGB32);
}

// `count` cards "Kort 1".."Kort n", each with a note of `noteBytes` letters.
QString manyCards(MainFixture& f, int count, int noteBytes = 10) {
    // For count 3 and noteBytes 2 the file holds the cards "Kort 1" to "Kort 3", each with the
    // note "nn", every line ending in CRLF.
    QByteArray cards;
    for (int i = 1; i <= count; ++i)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Kort " + QByteArray::number(i) +
                 "\r\nNOTE:" + QByteArray(noteBytes, 'n') + "\r\nEND:VCARD\r\n";
    // The count is in the file name, so calls with different counts write different files and
    // equal counts write the same file again.
    const QString path = f.box.path() + QStringLiteral("/mange-%1.vcf").arg(count);
    writeFile(path, cards);
    return path;
}

QStringList entriesOf(const QString& folder) {
    // Hidden entries are listed too, so a temporary file left in the folder would make a
    // comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A small tmpfs over the contacts folder, as root only; unmounted on the way out.
struct SmallDisk {
    explicit SmallDisk(const QString& folder) : folder_(QFile::encodeName(folder)) {
        // Mounting needs an effective user id of 0; otherwise mounted stays false and the
        // destructor does nothing. While mounted, the 64k tmpfs hides what was in the folder.
        mounted = ::geteuid() == 0 &&
                  ::mount("zk-test", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool mounted = false;
    QByteArray folder_;
};

} // namespace

class VCardCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void importMakesContactsAsTyped();
    void importPictureIsTheChoosersSquareOrRound();
    void nameClashes();
    void cancelWritesNothing();
    void badInputsAreListedAndTheRestImports();
    void onlyTheListOfAllContactsImports();
    void dropOfCardFilesImports();
    void exportWritesTheShownList();
    void roundTripIntoAnEmptyDataFolder();
    void previewShowsEveryCardAndTheChoices();
    void fullDiskLeavesTheListAsItWas_data();
    void fullDiskLeavesTheListAsItWas();
    void cancelKeepsTheContactsWritten();
    void unfinishedImportIsOffered();
    void cardsTheCardWindowCannotOpenAreRefused();
    void exportKeepsWhatTheWindowCannotShow();
};

void VCardCommandsTest::importMakesContactsAsTyped() {
    MainFixture f;
    insertTyped(f, "Eksisterende");
    const Rows rows = importFiles(f, {fixture("google-30.vcf"), fixture("nokia-21.vcf")});
    // Two fixture files give three rows, one for each card.
    QCOMPARE(rows.size(), 3);
    // The imported contacts come before the contact typed earlier.
    QCOMPARE(f.shownCaptions(),
             QStringList({"Anna Jensen", "Dr. Peter Hansen", "Bjørn Sørensen", "Eksisterende"}));
    // The list's own insert: folder and entry with the card's flags.
    const TReopenRec* anna = f.form->Kontakter->entry(0);
    QCOMPARE(anna->Filnavn, f.kontakter() + "Anna Jensen");
    QCOMPARE(anna->Favorit, 1);
    QCOMPARE(anna->Familie, 0);
    QVERIFY(f.listFile().startsWith("Anna Jensen\r\n"));

    const QString mappe = f.kontakter() + "Bjørn Sørensen";
    QStringList lines;
    QVERIFY(storage::readLines(card::fileInFolder(mappe, card::kCardFile), lines));
    // The card file has 27 lines, and all five memo files exist under memoFileName 0 to 4.
    QCOMPARE(lines.size(), 27);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(QFileInfo::exists(card::fileInFolder(mappe, card::memoFileName(i - 1))));
    const TKontaktInfo info = cardOf(f, "Bjørn Sørensen");
    QCOMPARE(info.info1, QString("Bjørn Sørensen"));
    QCOMPARE(info.info2, QString("+45 20 30 40 50"));
    // A multi-line address comes into Memo1 with CRLF between its lines.
    QCOMPARE(info.Memo1, QString("Grønnegade 7\r\n2. sal\r\n8000 Århus C\r\nDanmark"));
    QCOMPARE(cardOf(f, "Anna Jensen").Label5, QString("Privat"));
    // The imported picture is 112 by 112, and a card without a photo gets no picture file.
    QCOMPARE(pictureOf(f, "Bjørn Sørensen").size(), QSize(112, 112));
    QVERIFY(!QFileInfo::exists(
        card::fileInFolder(f.kontakter() + "Dr. Peter Hansen", card::kPictureFile)));
}

void VCardCommandsTest::importPictureIsTheChoosersSquareOrRound() {
    MainFixture f;
    // The program folder of the fixture gets the shipped mask.
    QDir().mkpath(f.folders.ProgramDir);
    QFile::copy(ZK_SHIPPED_PROGRAM "/circle.bmp", f.folders.ProgramDir + "circle.bmp");
    // A 300 by 200 test image, saved as PNG so it can be embedded in the card as a data URI.
    const QImage photo = patterned(300, 200);
    QVERIFY(photo.save(f.box.path() + "/foto.png"));
    const QByteArray card =
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Rund\r\nPHOTO:data:image/png;base64," +
        readFile(f.box.path() + "/foto.png").toBase64() + "\r\nEND:VCARD\r\n";
    writeFile(f.box.path() + "/rund.vcf", card);
    importFiles(f, {f.box.path() + "/rund.vcf"});

    // The expected picture is made by the same photoPicture call with the round choice and the
    // circle mask from the program folder, so the import must make it that way.
    const picture::MadePicture expected = picture::photoPicture(
        photo, rgbColor(192, 192, 128), true, f.folders.ProgramDir + "circle.bmp");
    QCOMPARE(rgb32(pictureOf(f, "Rund")), rgb32(expected.image));
    const card::PictureOptions opt = card::HentOpt(f.kontakter() + "Rund");
    // The picture options saved with the card record it as transparent, with index 0.
    QCOMPARE(opt.transparent, true);
    QCOMPARE(opt.farveImageIndex, 0);

    // A strip a thousand times longer than wide still gives its top square.
    QVERIFY(patterned(2, 2000).save(f.box.path() + "/strimmel.png"));
    writeFile(f.box.path() + "/strimmel.vcf",
              "BEGIN:VCARD\r\nFN:Strimmel\r\nPHOTO;ENCODING=b;TYPE=PNG:" +
                  readFile(f.box.path() + "/strimmel.png").toBase64() + "\r\nEND:VCARD\r\n");
    importFiles(f, {f.box.path() + "/strimmel.vcf"});
    // Even the 2 by 2000 strip comes out 112 by 112.
    QCOMPARE(pictureOf(f, "Strimmel").size(), QSize(112, 112));
}

void VCardCommandsTest::nameClashes() {
    MainFixture f;
    insertTyped(f, "anna jensen"); // the list compares ASCII letters without case
    insertTyped(f, "Anna Jensen (2)");
    QDir().mkpath(f.kontakter() + "Søren Ørsted"); // a folder without an entry
    const QByteArray twice =
        "BEGIN:VCARD\r\nFN:Ny\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:ny\r\nEND:VCARD\r\n";
    writeFile(f.box.path() + "/twice.vcf", twice);

    const Rows rows = importFiles(
        f, {fixture("google-30.vcf"), fixture("apple-40.vcf"), f.box.path() + "/twice.vcf"}, true,
        [](Rows& r) { r[0].chosen = true; }); // Anna under a free name, Søren skipped
    QCOMPARE(rows.size(), 5);
    // The free name skips (2), which is taken, and gets (3).
    QVERIFY(rows[0].exists && rows[0].freeName == "Anna Jensen (3)");
    QVERIFY(!rows[1].exists);
    // The bare folder counts as a clash, so that row gets a free name but is left unchosen.
    QVERIFY(rows[2].exists && rows[2].freeName == "Søren Ørsted (2)" && !rows[2].chosen);
    QVERIFY(!rows[3].exists);
    // The second card clashes with the first one of the same import, case ignored, and its free
    // name keeps its own spelling.
    QVERIFY(rows[4].exists && rows[4].freeName == "ny (2)");
    QCOMPARE(f.shownCaptions(), QStringList({"Anna Jensen (3)", "Dr. Peter Hansen", "Ny",
                                             "Anna Jensen (2)", "anna jensen"}));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Søren Ørsted/kontaktfil.txt"));
    // Neither the bare folder nor the existing contact gets a card file written into it.
    QVERIFY(!QFileInfo::exists(f.kontakter() + "anna jensen/kontaktfil.txt"));
}

void VCardCommandsTest::cancelWritesNothing() {
    MainFixture f;
    insertTyped(f, "Eksisterende");
    const QByteArray list = f.listFile();
    const QStringList before =
        QDir(f.kontakter()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Answering the preview with false cancels: the list file must be byte for byte, and the
    // folder's entries name for name, as before.
    const Rows rows = importFiles(f, {fixture("google-30.vcf")}, false);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(f.listFile(), list);
    QCOMPARE(QDir(f.kontakter()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void VCardCommandsTest::badInputsAreListedAndTheRestImports() {
    MainFixture f;
    insertTyped(f, "Anna Jensen");
    TKontaktInfo anna("Anna Jensen");
    // A distinct value shows whether the import overwrites the existing card.
    anna.info2 = "uændret";
    QVERIFY(card::gemKontaktInfo(f.kontakter() + "Anna Jensen", anna));

    // A bitmap header declaring 20000 x 20000 pixels: past the loader's limit.
    QByteArray huge("BM", 2);
    huge.append(QByteArray(12, '\0'));
    const char info[] = {40, 0, 0, 0, 0x20, 0x4E, 0, 0, 0x20, 0x4E, 0, 0, 1, 0, 24, 0};
    huge.append(info, sizeof info);
    huge.append(QByteArray(24, '\0'));
    const QByteArray cards = "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:1\r\nEND:VCARD\r\n" // no name
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Stor\r\nPHOTO;ENCODING=b;TYPE=BMP:" +
                             huge.toBase64() + "\r\nEND:VCARD\r\n" + // too big
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Forkert\r\nPHOTO;ENCODING=b:@@@"
                             "\r\nEND:VCARD\r\n" // base64
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna "
                             "Jensen\r\nTEL;TYPE=cell:2\r\nEND:VCARD\r\n"
                             "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Halv\r\nTEL:3\r\n"; // truncated
    writeFile(f.box.path() + "/blandet.vcf", cards);
    // A file with a vCard extension that holds semicolon-separated text instead.
    writeFile(f.box.path() + "/ikke.vcf", "Navn;Telefon\r\nAnna;1\r\n");
    // A file of only a line break counts as empty.
    writeFile(f.box.path() + "/tom.vcf", "\r\n");
    writeFile(
        f.box.path() + "/link.vcf",
        "BEGIN:VCARD\r\nFN:Link\r\nPHOTO;VALUE=uri:https://example.dk/a.jpg\r\nEND:VCARD\r\n");

    // mangler.vcf does not exist, and the sandbox path is a folder rather than a file.
    const Rows rows = importFiles(f, {f.box.path() + "/blandet.vcf", f.box.path() + "/ikke.vcf",
                                      f.box.path() + "/mangler.vcf", f.box.path(),
                                      f.box.path() + "/tom.vcf", f.box.path() + "/link.vcf"});
    // Ten rows: the five cards of the mixed file, one for each of the four other bad paths, and
    // the one card of link.vcf.
    QCOMPARE(rows.size(), 10);
    // A row with only a warning is importable; the clash with the existing contact is importable
    // too yet unchosen by default, so its card keeps the old value.
    const QList<bool> importable{false, true, true, true, false, false, false, false, false, true};
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].importable(), importable[i]);
    QVERIFY(rows[1].warning.contains("100 megapixel"));
    QVERIFY(rows[2].warning.contains("base64"));
    QVERIFY(rows[4].problem.contains("END:VCARD"));
    QVERIFY(rows[5].problem.contains("ikke en vCard-fil"));
    QVERIFY(rows[6].problem.contains("findes ikke"));
    QVERIFY(rows[7].problem.contains("almindelig fil"));
    QCOMPARE(rows[8].problem, QString("Filen er tom."));
    QVERIFY(rows[9].warning.contains("link"));
    // The cards with a bad picture import without it, and the existing contact stays last.
    QCOMPARE(f.shownCaptions(), QStringList({"Stor", "Forkert", "Link", "Anna Jensen"}));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Stor/kontaktbillede.bmp"));
    QCOMPARE(cardOf(f, "Anna Jensen").info2, QString("uændret"));
}

void VCardCommandsTest::onlyTheListOfAllContactsImports() {
    MainFixture f;
    f.form->commands->listebut2Click();
    f.updateActions();
    // With the favourites list shown, the import command is disabled.
    QVERIFY(!f.form->vcardCommands->importerKontakter->isEnabled());
    QString seen;
    f.dialogs.answerNext(1, false, &seen);
    // Called directly, the import still refuses with a message about the list of all contacts and
    // writes nothing.
    f.form->vcardCommands->importFiles({fixture("google-30.vcf")});
    QVERIFY(seen.contains("alle kontakter"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Anna Jensen"));
}

void VCardCommandsTest::dropOfCardFilesImports() {
    MainFixture f;
    bool previewed = false;
    // Only the preview is replaced: the drop itself brings the files, so no chooser is used.
    f.form->vcardCommands->preview = [&](Rows& rows, QWidget*) {
        previewed = rows.size() == 1;
        return true;
    };
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(fixture("apple-40.vcf"))});
    const QPoint at = f.form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.form.get(), &drop);
    // QTRY_VERIFY waits, since the import may start later from the event loop.
    QTRY_VERIFY(previewed);
    QCOMPARE(f.shownCaptions(), QStringList({"Søren Ørsted"}));

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(fixture("apple-40.txt"))});
    QDragEnterEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, {});
    // The event starts unaccepted so the check sees only the form's own decision: a file with
    // another extension is refused.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(f.form.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void VCardCommandsTest::exportWritesTheShownList() {
    MainFixture f;
    // The first contact is a favourite and the second is not, so the favourites list holds only
    // the first.
    f.form->commands->insertContact("Anna", 1, 0);
    f.form->commands->insertContact("Bo", 0, 0);
    const QString target = f.box.path() + "/ud.vcf";
    f.form->vcardCommands->saveFile = [&](QWidget*) { return target; };
    f.form->commands->listebut2Click(); // the favourites only
    // The answer is for the message shown after the export.
    f.dialogs.answerNext(1);
    f.updateActions();
    f.form->vcardCommands->eksporterKontakter->trigger();
    const QByteArray bytes = readFile(target);
    QVERIFY(bytes.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Anna\r\n"));
    QCOMPARE(bytes.count("BEGIN:VCARD"), 1);
    // Every line break in the export is part of a CRLF.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

    // A target that cannot be written says so.
    f.form->vcardCommands->saveFile = [&](QWidget*) { return f.box.path() + "/mangler/ud.vcf"; };
    QString seen;
    f.dialogs.answerNext(1, false, &seen);
    f.form->vcardCommands->eksporterKontakter->trigger();
    QVERIFY(seen.contains("kunne ikke gemmes"));
    // The failed export leaves the earlier file as it was.
    QCOMPARE(readFile(target), bytes);
}

void VCardCommandsTest::roundTripIntoAnEmptyDataFolder() {
    const QString target =
        QDir::temp().filePath("zk-rundtur-%1.vcf").arg(QCoreApplication::applicationPid());
    TKontaktInfo full("Tandlæge");
    full.info1 = "Hans Hansen";
    full.info2 = "12 34 56 78";
    full.info4 = "09.03.1975";
    // Blank lines, a trailing CRLF, a semicolon and a comma check that memo text survives vCard
    // escaping.
    full.Memo1 = "Vej 1\r\n\r\n2100 København Ø\r\n";
    full.Memo4 = "Firma; A/S\r\nSalg, nord";
    full.Memo5 = "Første linje\r\nanden linje";
    full.Label3 = "Fax";
    // A negative icon value must come back unchanged too.
    full.ikon7 = -1;
    const QImage photo = patterned(112, 112);
    {
        // The block destroys the first fixture before the second is made, so the import lands in a
        // fresh, empty data folder.
        MainFixture f;
        f.form->commands->insertContact("Uden kort", 0, 1);
        f.form->commands->insertContact("Tandlæge", 1, 1);
        const QString mappe = f.kontakter() + "Tandlæge";
        QVERIFY(card::gemKontaktInfo(mappe, full));
        picture::saveBitmap(card::fileInFolder(mappe, card::kPictureFile), photo);
        // These picture options must come back as not transparent with index 19.
        QVERIFY(card::gemOpt(mappe, false, 19));
        f.form->vcardCommands->saveFile = [&](QWidget*) { return target; };
        f.dialogs.answerNext(1);
        f.updateActions();
        f.form->vcardCommands->eksporterKontakter->trigger();
    }
    MainFixture empty;
    importFiles(empty, {target});
    QFile::remove(target);
    QCOMPARE(empty.shownCaptions(), QStringList({"Tandlæge", "Uden kort"}));
    // The whole card must compare equal after the export and the import.
    QVERIFY(cardOf(empty, "Tandlæge") == full);
    QCOMPARE(cardOf(empty, "Uden kort").info1, QString("Uden kort"));
    QCOMPARE(rgb32(pictureOf(empty, "Tandlæge")), rgb32(photo));
    const card::PictureOptions opt = card::HentOpt(empty.kontakter() + "Tandlæge");
    QCOMPARE(opt.transparent, false);
    QCOMPARE(opt.farveImageIndex, 19);
    // The favourite and family flags of both entries survive the round trip.
    QCOMPARE(empty.form->Kontakter->entry(0)->Favorit, 1);
    QCOMPARE(empty.form->Kontakter->entry(0)->Familie, 1);
    QCOMPARE(empty.form->Kontakter->entry(1)->Familie, 1);
}

void VCardCommandsTest::previewShowsEveryCardAndTheChoices() {
    // The preview is built straight on three rows: a new card, a clash left unchosen, and a file
    // problem without a card.
    Rows rows(3);
    rows[0].cardName = "Anna";
    rows[0].line = 1;
    rows[1].cardName = "Bo Bodilsen";
    rows[1].line = 9;
    rows[1].exists = true;
    rows[1].chosen = false;
    rows[1].freeName = "Bo Bodilsen (2)";
    rows[2].file = "/tmp/x.vcf";
    rows[2].problem = "Filen findes ikke.";
    ImportPreview preview(rows, nullptr);
    QCOMPARE(preview.tabel->rowCount(), 3);
    // The summary counts cards, not files: two cards, one to import, one clash, none refused, and
    // the file problem on its own.
    QCOMPARE(preview.summary->text(), QString("2 kort fundet. 1 importeres, 1 findes allerede, 0 "
                                              "kan ikke importeres. 1 fil kan ikke bruges."));
    QVERIFY(preview.tabel->item(2, ImportPreview::Status)->text().contains("Filen findes ikke."));
    // A clash row gets a combo box in the Status column for the choice.
    auto* choice = qobject_cast<QComboBox*>(preview.tabel->cellWidget(1, ImportPreview::Status));
    QVERIFY(choice);
    const int narrow = preview.tabel->columnWidth(ImportPreview::Navn);
    // Choosing index 1 marks the row chosen and shows its free name, which widens the name column.
    choice->setCurrentIndex(1);
    QVERIFY(rows[1].chosen);
    QCOMPARE(preview.tabel->item(1, ImportPreview::Navn)->text(), QString("Bo Bodilsen (2)"));
    QVERIFY(preview.tabel->columnWidth(ImportPreview::Navn) > narrow);
    // Two rows are now to be imported: the new card and the chosen clash.
    QCOMPARE(preview.toImport(), 2);
    rows[0].chosen = false;
    preview.choose(1, false);
    // With the first row unchosen by hand and the clash unchosen through choose, nothing is left
    // to import and the button turns off.
    QVERIFY(!preview.importButton->isEnabled());
}

void VCardCommandsTest::fullDiskLeavesTheListAsItWas_data() {
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("simulated") << false;
    QTest::newRow("tmpfs") << true;
}

void VCardCommandsTest::fullDiskLeavesTheListAsItWas() {
    QFETCH(bool, tmpfs);
    MainFixture f;
    const SmallDisk disk(tmpfs ? f.kontakter() : QString());
    if (tmpfs && !disk.mounted)
        QSKIP("a tmpfs can only be mounted as root");
    // The list is read again from the contacts folder as it now stands.
    f.form->Kontakter->HentReopenFiler();
    insertTyped(f, "Eksisterende");
    const QByteArray list = f.listFile();
    const QStringList before = entriesOf(f.kontakter());
    // Room for a few of the cards and not for the rest.
    std::optional<storage::SimulatedDiskFault> fault;
    if (!tmpfs)
        fault.emplace(12'000);
    QString seen;
    f.dialogs.answerNext(1, false, &seen);
    importFiles(f, {manyCards(f, 40, 2000)});
    // The fault is lifted as soon as the import returns, so the checks and the second import write
    // normally.
    fault.reset();
    // The message must say both that no contacts were imported and that the disk is full.
    QVERIFY2(seen.contains("ingen kontakter er importeret") && seen.contains("Disken er fuld"),
             qPrintable(seen));
    QCOMPARE(f.shownCaptions(), QStringList{"Eksisterende"});
    QCOMPARE(f.listFile(), list);
    // Cards written before the fault are removed again, so the folder's entries are as before.
    QCOMPARE(entriesOf(f.kontakter()), before);
    // With room again the next import writes them whole.
    if (tmpfs)
        return;
    importFiles(f, {manyCards(f, 40, 2000)});
    // All 40 cards plus the existing contact.
    QCOMPARE(f.shownCaptions().size(), 41);
    QCOMPARE(cardOf(f, "Kort 40").Memo5, QString(2000, 'n'));
}

void VCardCommandsTest::cancelKeepsTheContactsWritten() {
    MainFixture f;
    insertTyped(f, "Eksisterende");
    QStringList labels;
    // On the writing thread after the third contact: the user presses
    // "Annuller" while it waits, so the import stops right there.
    f.form->vcardCommands->afterContact = [&](int written) {
        if (written != 3)
            return;
        // BlockingQueuedConnection runs the lambda on the main thread and holds the writing thread
        // until it returns, so the cancel is pressed before a fourth contact starts.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                auto* progress = f.form->findChild<QProgressDialog*>();
                QVERIFY(progress);
                labels << progress->labelText();
                progress->findChild<QPushButton*>()->click();
            },
            Qt::BlockingQueuedConnection);
    };
    importFiles(f, {manyCards(f, 10)});
    QCOMPARE(labels.size(), 1);
    QVERIFY(labels[0].startsWith("Importerer ") && labels[0].endsWith(" af 10…"));
    // The three contacts written before the cancel stay, in file order above the existing one.
    QCOMPARE(f.shownCaptions(), QStringList({"Kort 1", "Kort 2", "Kort 3", "Eksisterende"}));
    QVERIFY(f.listFile().startsWith("Kort 1\r\n"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Kort 4"));
    QCOMPARE(cardOf(f, "Kort 3").Memo5, QString(10, 'n'));
    // No list of new contacts is left behind after a cancel.
    QVERIFY(!QFileInfo::exists(f.kontakter() + "nyekontakter.txt"));
}

void VCardCommandsTest::unfinishedImportIsOffered() {
    MainFixture f;
    // What an import killed before its list leaves behind.
    writeFile(f.kontakter() + "nyekontakter.txt", "Halv\r\nTom\r\n");
    // Halv has a card file; Tom has only an empty folder.
    writeFile(f.kontakter() + "Halv/kontaktfil.txt", "Halv\r\n");
    QDir().mkpath(f.kontakter() + "Tom");
    QString seen;
    f.dialogs.answerNext(1, false, &seen);
    f.form->vcardCommands->offerUnfinished();
    // Only folders with a card file are offered; empty ones are removed along with the leftover
    // list.
    QVERIFY(seen.contains("Halv") && !seen.contains("Tom"));
    QCOMPARE(f.shownCaptions(), QStringList{"Halv"});
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Tom"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "nyekontakter.txt"));
}

void VCardCommandsTest::cardsTheCardWindowCannotOpenAreRefused() {
    MainFixture f;
    // One note of 1 << 20 bytes on a single line, next to a note of 10,000 bytes.
    const QByteArray longLine(1 << 20, 'x');
    writeFile(f.box.path() + "/lang.vcf",
              "BEGIN:VCARD\r\nFN:Lang note\r\nNOTE:" + longLine +
                  "\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Kort note\r\nNOTE:" +
                  QByteArray(10'000, 'y') + "\r\nEND:VCARD\r\n");
    const Rows rows = importFiles(f, {f.box.path() + "/lang.vcf"});
    QCOMPARE(rows.size(), 2);
    // The long note is refused with a problem naming the field, while the short one imports.
    QVERIFY2(rows[0].problem.contains("\"Noter\" er for langt"), qPrintable(rows[0].problem));
    QVERIFY(rows[1].importable());
    QCOMPARE(f.shownCaptions(), QStringList{"Kort note"});
    // What is imported opens in the card as it stands.
    TKontaktInfo info("Kort note");
    // The imported card reads back with ok set, as the card window would read it.
    QVERIFY(card::readKontaktInfo(f.kontakter() + "Kort note", info).ok);
}

void VCardCommandsTest::exportKeepsWhatTheWindowCannotShow() {
    MainFixture f;
    f.form->commands->insertContact("Stor", 0, 0);
    f.form->commands->insertContact("Halv", 0, 0);
    TKontaktInfo big("Stor");
    // A note of 1,000,001 characters, written straight to the card files.
    big.Memo5 = QString(1'000'001, 'z');
    QVERIFY(card::gemKontaktInfo(f.kontakter() + "Stor", big));
    QVERIFY(card::gemKontaktInfo(f.kontakter() + "Halv", TKontaktInfo("Halv")));
    QFile::remove(f.kontakter() + "Halv/memo2.txt");
    QDir().mkpath(f.kontakter() + "Halv/memo2.txt"); // a folder where a memo belongs
    const QString target = f.box.path() + "/ud.vcf";
    f.form->vcardCommands->saveFile = [&](QWidget*) { return target; };
    QString seen;
    f.dialogs.answerNext(1, false, &seen);
    f.updateActions();
    f.form->vcardCommands->eksporterKontakter->trigger();
    // Both cards are exported, and the message ends by naming the contact with something left out.
    QVERIFY2(seen.contains("2 kort er eksporteret") && seen.endsWith("ikke med:\nHalv"),
             qPrintable(seen));
    QString problem;
    const QList<vcard::Card> cards = vcard::read(readFile(target)).cards;
    QCOMPARE(cards.size(), 2);
    // The large note comes through whole; Stor, inserted first, is second in the list and so the
    // second card.
    QCOMPARE(vcard::fromVCard(cards[1], problem).info.Memo5, big.Memo5);
}

ZK_TEST(VCardCommandsTest)
#include "tst_vcardcommands.moc"

/*
 * Tests the low-level vCard reader and writer. read turns file bytes into cards of properties, and
 * Property gives decoded text, components, parameters and types. write produces folded CRLF
 * output, readEach hands cards one by one to a callback, and inlineData decodes embedded photo
 * data. The cases cover 2.1, 3.0 and 4.0 syntax, character sets, folding, escapes, damaged files
 * and a write-then-read round trip. vcardOf wraps property lines in a card of a chosen version.
 */
#include "testprogram.h"
#include "vcard/vcard.h"
#include "vcard/vcardinline.h"

#include <QTest>

using namespace vcard;

class VCardFormatTest : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void typesInEveryForm_data();
    void typesInEveryForm();
    void groupsAndQuotedParameters();
    void damagedAndForeignFiles_data();
    void damagedAndForeignFiles();
    void writerFoldsAt75OctetsAndReadsBack();
    void inlineData_data();
    void inlineData();
};

namespace {

// Body lines go between the envelope lines with CRLF ends, so body must not end in its own CRLF.
QByteArray vcardOf(const QByteArray& body, const QByteArray& version = "3.0") {
    return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + body + "\r\nEND:VCARD\r\n";
}

} // namespace

void VCardFormatTest::values_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("quoted-printable-utf8")
        << vcardOf("FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Bj=C3=B8rn S=C3=B8rensen", "2.1")
        << "Bjørn Sørensen";
    // =0D=0A decodes to CRLF, yet text() is expected to give a single \n. The trailing = before
    // the line break is a soft break that joins the next physical line.
    QTest::newRow("quoted-printable-soft-break-latin1")
        << vcardOf("FN;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:F=F8rste=0D=0A=\r\nlinje",
                   "2.1")
        << "Første\nlinje";
    // With a soft break right before END:VCARD, the = is expected to stay literally and END still
    // closes the card. This card has no VERSION line and still reports no problem.
    QTest::newRow("soft-break-before-card-end")
        << QByteArray("BEGIN:VCARD\r\nFN;QUOTED-PRINTABLE:Slut=\r\nEND:VCARD\r\n") << "Slut=";
    // This uses the bare 2.1 QUOTED-PRINTABLE parameter, and byte 0x80 under WINDOWS-1252 is
    // expected as the euro sign.
    QTest::newRow("windows-1252-euro")
        << vcardOf("FN;CHARSET=WINDOWS-1252;QUOTED-PRINTABLE:=80 5", "2.1") << "€ 5";
    // Bytes that are not valid UTF-8 and have no CHARSET are expected to be read as Latin-1. The
    // literal is split so the hex escape \xC6 does not swallow the hex digits in "be".
    QTest::newRow("undeclared-latin1-bytes") << vcardOf("FN:J\xF8rgen \xC6"
                                                        "bel\xF8")
                                             << "Jørgen Æbelø";
    // LF-only line ends are accepted. A continuation loses only its first space or tab, so "
    // Marie" adds " Marie" and "\t Jensen" adds " Jensen".
    QTest::newRow("folded-lf-and-tab")
        << QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Anna\n  Marie\n\t Jensen\nEND:VCARD\n")
        << "Anna Marie Jensen";
    QTest::newRow("escapes") << vcardOf("FN:a\\,b\\;c\\nd\\\\e\\Nf") << "a,b;c\nd\\e\nf";
    // An unknown escape such as \t keeps its backslash.
    QTest::newRow("unknown-escape-kept") << vcardOf("FN:C:\\temp") << "C:\\temp";
    QTest::newRow("utf8-byte-order-mark")
        << QByteArray("\xEF\xBB\xBF" + vcardOf("FN:Åse")) << "Åse";
    // The bytes are the string's UTF-16 code units in host order, preceded by the FF FE mark.
    const QString utf16 = QString::fromUtf8(vcardOf("FN:Ærø"));
    QTest::newRow("utf16-le") << QByteArray("\xFF\xFE") +
                                     QByteArray(reinterpret_cast<const char*>(utf16.utf16()),
                                                utf16.size() * 2)
                              << "Ærø";
}

void VCardFormatTest::values() {
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    const ReadResult r = read(file);
    QCOMPARE(r.cards.size(), 1);
    // No row may leave a problem on its card.
    QVERIFY(r.cards[0].problem.isEmpty());
    const Property* fn = r.cards[0].first("FN");
    QVERIFY(fn);
    QCOMPARE(fn->text(), text);
}

// Five ways of declaring the types cell and voice must all give the same result.
void VCardFormatTest::typesInEveryForm_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("comma-list") << QByteArray("TEL;TYPE=cell,voice:1");
    QTest::newRow("repeated") << QByteArray("TEL;TYPE=CELL;TYPE=VOICE:1");
    QTest::newRow("bare-2.1") << QByteArray("TEL;CELL;VOICE:1");
    QTest::newRow("quoted-4.0") << QByteArray("TEL;TYPE=\"cell,voice\":1");
    QTest::newRow("lower-case-name") << QByteArray("tel;type=Cell;type=voice:1");
}

void VCardFormatTest::typesInEveryForm() {
    QFETCH(QByteArray, line);
    const Card c = read(vcardOf(line)).cards.value(0);
    const Property* tel = c.first("TEL");
    QVERIFY(tel);
    // hasType is expected to ignore case, and the lower-case property name is still found as
    // "TEL".
    QVERIFY(tel->hasType("cell"));
    QVERIFY(tel->hasType("VOICE"));
    QVERIFY(!tel->hasType("work"));
    QCOMPARE(tel->text(), QString("1"));
}

// One card mixes a group prefix, a label in the same group, a quoted LABEL parameter with ^
// escapes, and structured values with escapes.
void VCardFormatTest::groupsAndQuotedParameters() {
    const Card c = read(vcardOf("item1.EMAIL;type=INTERNET:a@b.dk\r\nitem1.X-ABLabel:Privat\r\n"
                                "ADR;LABEL=\"Vej 1^nBy; ^'ja^':\";TYPE=home:;;Vej 1;By;;;\r\n"
                                "ORG:Jensen\\, Hansen;Salg"))
                       .cards.value(0);
    // Four lines give four properties. The group is split off the name, and names are upper-cased,
    // so X-ABLabel becomes X-ABLABEL.
    QCOMPARE(c.properties.size(), 4);
    QCOMPARE(c.properties[0].group, QString("item1"));
    QCOMPARE(c.properties[0].name, QString("EMAIL"));
    QCOMPARE(c.properties[1].name, QString("X-ABLABEL"));
    const Property& adr = c.properties[2];
    // Inside the quoted parameter, ^n becomes a newline and ^' a double quote. The ; and : are
    // kept because the value is quoted.
    QCOMPARE(adr.param("label").value(0), QString("Vej 1\nBy; \"ja\":"));
    // components() splits on unescaped semicolons and keeps empty fields, giving seven for this
    // ADR.
    QCOMPARE(adr.components(), QStringList({"", "", "Vej 1", "By", "", "", ""}));
    QCOMPARE(c.properties[3].components(), QStringList({"Jensen, Hansen", "Salg"}));
}

// In these rows, a file problem goes with finding no cards at all. A damaged card inside a
// readable file is reported on that card.
void VCardFormatTest::damagedAndForeignFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");   // FN of each card found
    QTest::addColumn<QList<bool>>("damaged"); // per card
    QTest::addColumn<bool>("fileProblem");
    QTest::newRow("not-vcard") << QByteArray("Navn;Telefon\r\nAnna;1234\r\n") << QStringList()
                               << QList<bool>() << true;
    QTest::newRow("empty") << QByteArray() << QStringList() << QList<bool>() << true;
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << QStringList()
                            << QList<bool>() << true;
    // A card cut off at the end of the file is still returned with what was read, and is marked
    // damaged.
    QTest::newRow("truncated-at-end")
        << QByteArray(vcardOf("FN:A") + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:B\r\nTEL:1")
        << QStringList{"A", "B"} << QList<bool>{false, true} << false;
    // A BEGIN:VCARD before the first card's END closes that card as damaged, and the next card is
    // read normally.
    QTest::newRow("truncated-by-next-card")
        << QByteArray("BEGIN:VCARD\r\nFN:A\r\n" + vcardOf("FN:B")) << QStringList{"A", "B"}
        << QList<bool>{true, false} << false;
    // Text outside cards is skipped. Inside a card, a line without a colon, a bare colon and an
    // unknown X- property leave the card undamaged.
    QTest::newRow("text-around-cards-and-junk-lines")
        << QByteArray("Eksport fra telefon\r\n" + vcardOf("FN:A\r\nno colon here\r\n:\r\nX-Y:z") +
                      "slut\r\n")
        << QStringList{"A"} << QList<bool>{false} << false;
}

void VCardFormatTest::damagedAndForeignFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, damaged);
    QFETCH(bool, fileProblem);
    const ReadResult r = read(file);
    QCOMPARE(!r.problem.isEmpty(), fileProblem);
    QCOMPARE(r.cards.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        // first("FN") is dereferenced without a check, so every expected card needs an FN.
        QCOMPARE(r.cards[i].first("FN")->text(), names[i]);
        QCOMPARE(!r.cards[i].problem.isEmpty(), damaged[i]);
    }
    // Card by card, the reading ends where the one taking the cards says so.
    int handed = 0;
    // The first call makes handed 1 and returns false. The expected count of at most 1 shows that
    // a false return stops reading after the first card. A file with no cards leaves handed at 0,
    // and readEach must report the same file problem as read.
    const QString problem = readEach(file, [&](Card&&) { return ++handed > 1; });
    QCOMPARE(problem, r.problem);
    QCOMPARE(handed, std::min(1, int(names.size())));
}

// The note holds 100 two-byte characters plus characters that need escaping. The label is grouped,
// and the TEL parameters need quoting. The output format is checked first, then the card is read
// back.
void VCardFormatTest::writerFoldsAt75OctetsAndReadsBack() {
    Card c;
    Property note;
    note.name = "NOTE";
    note.setText(QString(100, QChar(u'æ')) + "; a,b\r\nnæste linje \\ slut");
    Property label;
    label.group = "item1";
    label.name = "X-ABLABEL";
    label.setText("Privat");
    Property tel;
    tel.name = "TEL";
    tel.addParam("TYPE", "cell");
    tel.addParam("X-NOTE", "a;b^\"c\"\nd");
    tel.setText("12");
    c.properties << note << label << tel;
    const QByteArray out = write({c});

    // VERSION:4.0 is expected even though the card sets no version.
    QVERIFY(out.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    QVERIFY(out.endsWith("END:VCARD\r\n"));
    // Every LF must belong to a CRLF, and no line may be empty.
    QVERIFY(!out.contains("\n\n") && out.count('\n') == out.count("\r\n"));
    for (const QByteArray& line : out.split('\n')) {
        QVERIFY(line.size() <= 76);                        // 75 octets and the CR
        // Each æ takes two bytes in UTF-8. A fold that split one would make the re-encoded line
        // differ from the original.
        QVERIFY(QString::fromUtf8(line).toUtf8() == line); // no character cut in two
    }
    const Card back = read(out).cards.value(0);
    QCOMPARE(back.version, QString("4.0"));
    QCOMPARE(back.properties.size(), 3);
    // The CRLF in the note comes back as a single \n.
    QCOMPARE(back.properties[0].text(), QString(100, QChar(u'æ')) + "; a,b\nnæste linje \\ slut");
    QCOMPARE(back.properties[1].group, QString("item1"));
    // The parameter value with ;, ^, quotes and a newline must survive quoting and unquoting
    // unchanged.
    QCOMPARE(back.properties[2].param("X-NOTE"), QStringList{"a;b^\"c\"\nd"});
    QVERIFY(back.properties[2].hasType("cell"));
}

void VCardFormatTest::inlineData_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mediaType");
    // 14 bytes of sample data. Each row lays out their base64 the way one vCard version does.
    const QByteArray data("\xFF\xD8\xFFhello photo", 14);
    const QByteArray b64 = data.toBase64();
    // 2.1 style: the base64 continues on lines without a leading space and ends at an empty line.
    // Those lines must join the PHOTO value and not become properties.
    QTest::newRow("2.1-base64-lines-without-space")
        << QByteArray("PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n" + b64.left(8) + "\r\n" + b64.mid(8) +
                      "\r\n")
        << int(InlineData::Data) << data << "image/jpeg";
    // The base64 is folded with a leading space, and TYPE=image/png is kept as the media type.
    QTest::newRow("3.0-encoding-b-folded")
        << QByteArray("PHOTO;ENCODING=b;TYPE=image/png:" + b64.left(5) + "\r\n " + b64.mid(5))
        << int(InlineData::Data) << data << "image/png";
    QTest::newRow("4.0-data-uri") << QByteArray("PHOTO:data:image/jpeg;base64," + b64)
                                  << int(InlineData::Data) << data << "image/jpeg";
    // Base64 with an inner space and no padding is still decoded: "YWJj ZA" gives "abcd". With no
    // TYPE, the media type is empty.
    QTest::newRow("missing-padding") << QByteArray("PHOTO;ENCODING=b:" + QByteArray("YWJj ZA"))
                                     << int(InlineData::Data) << QByteArray("abcd") << "";
    // Bad characters give Invalid with no bytes, but the media type is still reported, with JPEG
    // mapped to image/jpeg.
    QTest::newRow("invalid-base64") << QByteArray("PHOTO;ENCODING=b;TYPE=JPEG:ab$%cd==")
                                    << int(InlineData::Invalid) << QByteArray() << "image/jpeg";
    QTest::newRow("invalid-data-uri") << QByteArray("PHOTO:data:image/png;base64,***")
                                      << int(InlineData::Invalid) << QByteArray() << "image/png";
    // A uri value pointing elsewhere gives External, with no bytes and no media type.
    QTest::newRow("outside-url") << QByteArray("PHOTO;VALUE=uri:https://example.dk/a.jpg")
                                 << int(InlineData::External) << QByteArray() << "";
}

void VCardFormatTest::inlineData() {
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mediaType);
    const Card c = read(vcardOf(line)).cards.value(0);
    QVERIFY(c.first("PHOTO"));
    const InlineData d = vcard::inlineData(*c.first("PHOTO"));
    QCOMPARE(int(d.kind), kind);
    QCOMPARE(d.bytes, bytes);
    QCOMPARE(d.mediaType, mediaType);
    QCOMPARE(c.properties.size(), 1); // base64 lines never became properties
}

ZK_TEST(VCardFormatTest)
#include "tst_vcardformat.moc"

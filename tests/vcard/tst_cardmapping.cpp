/*
 * Tests the mapping between parsed vCard cards and Contact records, using read, fromVCard,
 * toVCard, write and birthdayToVCard. fromFile converts every card of a fixture and collects each
 * card's problem text, so index i of the contacts lines up with index i of the problems. oneCard
 * wraps a few property lines in a 3.0 card for single-card cases. The round-trip cases go Contact,
 * toVCard, write, read, fromVCard and compare every field. The 500-card case checks that count and
 * order survive a whole file.
 */
#include "testprogram.h"
#include "vcard/cardmapping.h"

#include <QFile>
#include <QTest>

using namespace vcard;

// Needed so Contact can be a QTest data column in roundTripKeepsEveryField_data, since QFETCH
// requires a registered metatype.
Q_DECLARE_METATYPE(vcard::Contact)

class CardMappingTest : public QObject {
    Q_OBJECT
private slots:
    void realWorldCards_data();
    void realWorldCards();
    void names_data();
    void names();
    void birthdays_data();
    void birthdays();
    void roundTripKeepsEveryField_data();
    void roundTripKeepsEveryField();
    void fileOf500Cards();
};

namespace {

using K = TKontaktInfo;

// The ten value fields in card order: Mobil .. Noter.
QStringList values(const TKontaktInfo& i) {
    // The order must match the fields column in realWorldCards_data, because QCOMPARE on lists
    // fails when the same strings sit at other positions.
    return {i.info2, i.info3, i.info4, i.info5, i.info6,
            i.Memo1, i.Memo2, i.Memo3, i.Memo4, i.Memo5};
}

QList<Contact> fromFile(const QString& name, QStringList* problems = nullptr) {
    // ZK_FIXTURES must expand to a string literal so it joins "/" by adjacent-literal
    // concatenation.
    QFile f(QStringLiteral(ZK_FIXTURES "/") + name);
    // A missing fixture ends the whole test program through qFatal, not just the current row.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture missing");
    QList<Contact> out;
    // Each card is converted on its own, so one card with a problem does not stop the others.
    for (const Card& c : read(f.readAll()).cards) {
        QString problem;
        out << fromVCard(c, problem);
        // Even an empty problem is appended, which keeps problems the same length and order as
        // out; realWorldCards indexes both lists with the same index.
        if (problems)
            *problems << problem;
    }
    return out;
}

// The body lines go between the envelope lines with CRLF ends, so body must not end in its own
// CRLF. If read finds no card, value(0) hands a default-constructed Card to fromVCard.
Contact oneCard(const QByteArray& body, QString* problem = nullptr) {
    QString p;
    const Contact k = fromVCard(
        read("BEGIN:VCARD\r\nVERSION:3.0\r\n" + body + "\r\nEND:VCARD\r\n").cards.value(0), p);
    if (problem)
        *problem = p;
    return k;
}

} // namespace

// Each row gives a fixture file and card index, then the expected name, the ten values in values()
// order, the Label5 heading, the favourite flag and the first bytes of the photo. Multi-line
// values are expected joined with CRLF.
void CardMappingTest::realWorldCards_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("mailHeading");
    QTest::addColumn<int>("favourite");
    QTest::addColumn<QByteArray>("photoStart");
    const QString crlf = "\r\n";
    // The 2.1 card expects a home telephone that has no field of its own to appear as a "Telefon
    // (home): ..." line after the note text.
    QTest::newRow("2.1-quoted-printable-and-folded-base64-photo")
        << "nokia-21.vcf" << 0 << "Bjørn Sørensen"
        << QStringList{"+45 20 30 40 50",
                       "+45 33 44 55 66",
                       "09.03.1975",
                       "bjorn@example.dk",
                       "",
                       "Grønnegade 7" + crlf + "2. sal" + crlf + "8000 Århus C" + crlf + "Danmark",
                       "",
                       "",
                       "",
                       "Mødes hver torsdag, også i ferien. Husk kærlig hilsen." + crlf +
                           "Telefon (home): +45 44 55 66 77"}
        << "Mail" << 0 << QByteArray("\xFF\xD8");
    // The mail heading is expected from a grouped label, favourite is 1, and the escaped comma
    // stays inside the organisation line. Fax, website and categories are expected as labelled
    // lines in the notes.
    QTest::newRow("3.0-grouped-items-and-escaped-commas")
        << "google-30.vcf" << 0 << "Anna Jensen"
        << QStringList{"12345678",
                       "87654321",
                       "15.04",
                       "anna@privat.dk",
                       "anna@firma.dk",
                       "",
                       "",
                       "Sælger",
                       "Jensen, Hansen & Co" + crlf + "Salg",
                       "Ring efter kl. 16, ikke før." + crlf + "Tak!" + crlf +
                           "Telefon (fax): 11111111" + crlf + "Websted: https://example.dk/anna" +
                           crlf + "Kategorier: Venner"}
        << "Privat" << 1 << QByteArray("\xFF\xD8");
    // This card has no FN, so the name is expected to be built from N. photoStart is empty because
    // the card has no photo.
    QTest::newRow("3.0-name-from-n-only") << "google-30.vcf" << 1 << "Dr. Peter Hansen"
                                          << QStringList{"",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "",
                                                         "Vestergade 3" + crlf + "5000 Odense C",
                                                         "",
                                                         "",
                                                         "Telefon (home): 22222222"}
                                          << "Mail" << 0 << QByteArray();
    // The 4.0 card's photo comes from a data URI and is expected to start with the PNG signature.
    // Properties with no field of their own are expected as labelled lines in the notes.
    QTest::newRow("4.0-data-uri-photo-and-bookkeeping")
        << "apple-40.vcf" << 0 << "Søren Ørsted"
        << QStringList{"+45-2233-4455",
                       "",
                       "",
                       "",
                       "soren@firma.dk",
                       "",
                       "Vesterbrogade 1" + crlf + "1620 København V" + crlf + "Danmark",
                       "Direktør" + crlf + "Bestyrelse",
                       "",
                       "Kaldenavn: Sørle" + crlf + "Mærkedag: 20100612"}
        << "Mail" << 0 << QByteArray("\x89PNG");
}

void CardMappingTest::realWorldCards() {
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QStringList, fields);
    QFETCH(QString, mailHeading);
    QFETCH(int, favourite);
    QFETCH(QByteArray, photoStart);
    QStringList problems;
    const Contact k = fromFile(file, &problems).value(index);
    // Only the card under test must be free of problems. Other cards in the same fixture are not
    // checked here.
    QCOMPARE(problems.value(index), QString());
    QCOMPARE(k.name, name);
    // The display name is expected both in Contact::name and in info1.
    QCOMPARE(k.info.info1, name);
    QCOMPARE(values(k.info), fields);
    QCOMPARE(k.info.Label5, mailHeading);
    QCOMPARE(k.info.Label2, QString("Mobil"));
    QCOMPARE(k.favourite, favourite);
    // An empty photoStart makes startsWith true, so rows without a photo pass this check.
    QVERIFY(k.photo.startsWith(photoStart));
    QVERIFY(!k.pictureOptions);
}

// FN wins over N. An FN of only spaces falls back to N, joined as prefix, given, additional,
// family, suffix, so N:Jensen;Anna;Marie;Fru;cand. gives "Fru Anna Marie Jensen cand.". An escaped
// line break becomes a space and a trailing space is dropped. With no usable name, the name is
// empty and a problem is reported.
void CardMappingTest::names_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("problem");
    QTest::newRow("fn-wins-over-n")
        << QByteArray("N:Jensen;Anna;;;\r\nFN:Anne J.") << "Anne J." << false;
    QTest::newRow("empty-fn-falls-back-to-n")
        << QByteArray("FN:  \r\nN:Jensen;Anna;Marie;Fru;cand.") << "Fru Anna Marie Jensen cand."
        << false;
    QTest::newRow("line-break-in-name")
        << QByteArray("FN:Anna\\nJensen ") << "Anna Jensen" << false;
    QTest::newRow("no-name") << QByteArray("TEL:1234\r\nN:;;;;") << "" << true;
}

void CardMappingTest::names() {
    QFETCH(QByteArray, body);
    QFETCH(QString, name);
    QFETCH(bool, problem);
    QString why;
    const Contact k = oneCard(body, &why);
    QCOMPARE(k.name, name);
    // Only whether a problem text exists is compared, not its wording.
    QCOMPARE(!why.isEmpty(), problem);
}

// Each row gives a BDAY line, the text expected in info4, and the line birthdayToVCard is expected
// to write for that text. Dates are shown as DD.MM.YYYY, or DD.MM without a year, and are written
// as YYYYMMDD or --MMDD. An impossible date and free text are shown verbatim and written with
// VALUE=text, with the comma escaped again.
void CardMappingTest::birthdays_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("written"); // as exported again
    QTest::newRow("basic") << QByteArray("BDAY:19800115") << "15.01.1980"
                           << QByteArray("BDAY:19800115");
    QTest::newRow("extended-with-time")
        << QByteArray("BDAY:1980-01-15T00:00:00Z") << "15.01.1980" << QByteArray("BDAY:19800115");
    QTest::newRow("no-year") << QByteArray("BDAY:--0229") << "29.02" << QByteArray("BDAY:--0229");
    QTest::newRow("no-year-extended")
        << QByteArray("BDAY:--04-15") << "15.04" << QByteArray("BDAY:--0415");
    QTest::newRow("impossible-date-kept") << QByteArray("BDAY:1980-02-30") << "1980-02-30"
                                          << QByteArray("BDAY;VALUE=text:1980-02-30");
    QTest::newRow("text-kept") << QByteArray("BDAY;VALUE=text:sidst i maj\\, tror jeg")
                               << "sidst i maj, tror jeg"
                               << QByteArray("BDAY;VALUE=text:sidst i maj\\, tror jeg");
}

void CardMappingTest::birthdays() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QFETCH(QByteArray, written);
    // FN:A gives the card a name so that only the BDAY line varies between rows.
    const Contact k = oneCard("FN:A\r\n" + line);
    QCOMPARE(k.info.info4, shown);
    Card c;
    // The birthday is written from the shown text rather than the original line, so this half
    // tests the display-to-vCard direction on its own.
    c.properties << birthdayToVCard(shown);
    // The CRLFs on both sides force a whole-line match, so the expected line cannot match inside a
    // longer one.
    QVERIFY(write({c}).contains("\r\n" + written + "\r\n"));
}

// The every-field row fills values with characters vCard gives meaning to (semicolon, comma,
// backslash, "tel:"). It also uses memos with leading, trailing and doubled CRLFs, a birthday that
// is not a date, custom headings, icon values including -1, picture options, and a photo whose
// bytes are not a real PNG. Each of these must be escaped on writing and restored on reading.
void CardMappingTest::roundTripKeepsEveryField_data() {
    QTest::addColumn<Contact>("contact");
    Contact full;
    full.name = "Tandlæge";
    full.favourite = 1;
    full.family = 1;
    full.info.info1 = "Hans Hansen; tandlæge, DDS";
    int i = 0;
    for (auto f : {&K::info2, &K::info3, &K::info5, &K::info6})
        full.info.*f = QString("værdi %1, med; tegn \\ og tel:").arg(++i);
    // This is not a valid date, so it must come back as the same text.
    full.info.info4 = "30-02-1980";
    full.info.Memo1 = "\r\nVej 1\r\n\r\n2100 København Ø\r\n";
    full.info.Memo2 = "Firmavej 2";
    full.info.Memo3 = "Tandlæge\r\nEjer";
    full.info.Memo4 = "Firma; A/S\r\n\r\nAfdeling, syd\r\n";
    full.info.Memo5 = "Noter med ^caret^, \"citat\" og æøå\r\nTelefon: 1234\r\n";
    full.info.Label3 = "Fax";
    full.info.Label9 = "Titel";
    full.info.Label11 = "Noter; mine";
    full.info.ikon5 = -1;
    full.info.ikon11 = 11;
    full.pictureOptions = card::PictureOptions{false, 19};
    // The explicit length 15 takes every byte of the literal except the terminating NUL.
    full.photo = QByteArray("\x89PNG not really", 15);
    full.photoType = "image/png";
    QTest::newRow("every-field") << full;

    // The card name differs from an empty info1, and a heading has no value. This checks that the
    // name is stored apart from info1 and that a heading survives without its value.
    Contact emptyName;
    emptyName.name = "Kun listenavn";
    emptyName.info.info1.clear();
    emptyName.info.Label2 = "Uden værdi";
    QTest::newRow("empty-card-name-and-heading-without-value") << emptyName;

    Contact plain;
    plain.name = "Anna";
    plain.info.info1 = "Anna";
    QTest::newRow("name-only") << plain;
}

void CardMappingTest::roundTripKeepsEveryField() {
    QFETCH(Contact, contact);
    const ReadResult r = read(write({toVCard(contact)}));
    QCOMPARE(r.cards.size(), 1);
    QString problem;
    const Contact back = fromVCard(r.cards[0], problem);
    QCOMPARE(problem, QString());
    QCOMPARE(back.name, contact.name);
    QCOMPARE(back.info.info1, contact.info.info1);
    QCOMPARE(values(back.info), values(contact.info));
    // Compares the whole info struct, which covers the labels and icon values the field checks
    // above leave out.
    QVERIFY(back.info == contact.info);
    QCOMPARE(back.favourite, contact.favourite);
    QCOMPARE(back.family, contact.family);
    QCOMPARE(back.photo, contact.photo);
    QCOMPARE(back.photoType, contact.photoType);
    // Whether picture options are present must match. Their members are compared only when the
    // options are present.
    QCOMPARE(bool(back.pictureOptions), bool(contact.pictureOptions));
    if (contact.pictureOptions) {
        QCOMPARE(back.pictureOptions->transparent, contact.pictureOptions->transparent);
        QCOMPARE(back.pictureOptions->farveImageIndex, contact.pictureOptions->farveImageIndex);
    }
}

// Builds 500 contacts named "Kontakt 1" to "Kontakt 500" with numbers 10000001 to 10000500, writes
// them as one file and reads them back.
void CardMappingTest::fileOf500Cards() {
    QList<Card> cards;
    for (int i = 1; i <= 500; ++i) {
        Contact k;
        k.name = k.info.info1 = QString("Kontakt %1").arg(i);
        k.info.info2 = QString::number(10000000 + i);
        cards << toVCard(k);
    }
    const ReadResult r = read(write(cards));
    QCOMPARE(r.cards.size(), 500);
    for (int i = 0; i < 500; ++i) {
        QString problem;
        const Contact k = fromVCard(r.cards[i], problem);
        QCOMPARE(k.name, QString("Kontakt %1").arg(i + 1));
        // Index i holds contact i+1, so its number is 10000000 + i + 1.
        QCOMPARE(k.info.info2, QString::number(10000001 + i));
    }
}

ZK_TEST(CardMappingTest)
#include "tst_cardmapping.moc"

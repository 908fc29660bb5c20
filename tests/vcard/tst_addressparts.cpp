/*
 * Tests addressParts(), which splits an address memo into the seven ADR parts, and the card round
 * trip: a contact with the address in both memos is written with toVCard and write, read back with
 * read and fromVCard, and must return both memos unchanged with no problem. A second table feeds
 * ADR values in the form other programs write them and checks the lines they become in Memo1.
 */
#include "testprogram.h"
#include "vcard/addressparts.h"
#include "vcard/cardmapping.h"

#include <QTest>

using namespace vcard;

// An address memo in, the ADR parts out, and the memo back byte for byte
// through a whole card written and read again.
class AddressPartsTest : public QObject {
    Q_OBJECT
private slots:
    void addressForms_data();
    void addressForms();
    void otherProgramsPartsReadAsLines_data();
    void otherProgramsPartsReadAsLines();
};

void AddressPartsTest::addressForms_data() {
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("parts"); // empty: kept whole in the street part
    const QString none;
    // Parts are in ADR order: post box, extended, street, locality, region, postal code, country;
    // street lines above the postal line are joined by a bare line feed, not the memo's CR LF.
    QTest::newRow("danish") << "Grønnegade 7\r\n2. sal\r\n8000 Aarhus C\r\nDanmark"
                            << QStringList{none,       none, "Grønnegade 7\n2. sal",
                                           "Aarhus C", none, "8000",
                                           "Danmark"};
    QTest::newRow("danish-no-country")
        << "Vej 1\r\n2100 København Ø"
        << QStringList{none, none, "Vej 1", "København Ø", none, "2100", none};
    // A country prefix stays part of the postal code.
    QTest::newRow("danish-with-prefix")
        << "Vej 1\r\nDK-8000 Aarhus C"
        << QStringList{none, none, "Vej 1", "Aarhus C", none, "DK-8000", none};
    QTest::newRow("swedish") << "Storgatan 1\r\n123 45 Stockholm\r\nSverige"
                             << QStringList{none, none,     "Storgatan 1", "Stockholm",
                                            none, "123 45", "Sverige"};
    QTest::newRow("german-with-region")
        << "Hauptstraße 5\r\n80331 München\r\nBayern\r\nDeutschland"
        << QStringList{none, none, "Hauptstraße 5", "München", "Bayern", "80331", "Deutschland"};
    QTest::newRow("uk") << "10 Downing Street\r\nLondon\r\nSW1A 2AA\r\nUnited Kingdom"
                        << QStringList{none, none,       "10 Downing Street", "London",
                                       none, "SW1A 2AA", "United Kingdom"};
    // "City, ST 12345" is split at the comma into locality, region and postal code.
    QTest::newRow("us") << "1600 Pennsylvania Ave NW\r\nWashington, DC 20500\r\nUSA"
                        << QStringList{none,         none, "1600 Pennsylvania Ave NW",
                                       "Washington", "DC", "20500",
                                       "USA"};
    QTest::newRow("us-no-country")
        << "1 Main St\r\nSpringfield, IL 62704"
        << QStringList{none, none, "1 Main St", "Springfield", "IL", "62704", none};
    // Forms the splitter does not take, such as a single line, a missing postal line, doubled
    // spaces or no space after the comma, give the empty list.
    QTest::newRow("one-line") << "Vej 1, 8000 Aarhus C" << QStringList();
    QTest::newRow("no-postal-line") << "Vej 1\r\nAarhus\r\nDanmark" << QStringList();
    QTest::newRow("country-alone") << "8000 Aarhus C\r\nDanmark" << QStringList();
    QTest::newRow("trailing-line-break") << "Vej 1\r\n\r\n2100 København Ø\r\n" << QStringList();
    QTest::newRow("double-blank") << "Vej 1\r\n8000  Aarhus C" << QStringList();
    QTest::newRow("us-odd-spacing") << "1 Main St\r\nSpringfield,IL 62704" << QStringList();
}

void AddressPartsTest::addressForms() {
    QFETCH(QString, memo);
    QFETCH(QStringList, parts);
    // Unrecognised memos must come back whole in the street part, with every other part empty.
    const QStringList kept{QString(), QString(), memo, QString(), QString(), QString(), QString()};
    QCOMPARE(addressParts(memo), parts.isEmpty() ? kept : parts);

    Contact k;
    k.name = "Anna";
    k.info = TKontaktInfo("Anna");
    k.info.Memo1 = memo;
    k.info.Memo2 = memo;
    QString problem;
    // One card makes the full trip through text; value(0) yields an empty card if nothing was
    // read, which then fails the memo checks.
    const Contact back = fromVCard(read(write({toVCard(k)})).cards.value(0), problem);
    QVERIFY(problem.isEmpty());
    QCOMPARE(back.info.Memo1, memo);
    QCOMPARE(back.info.Memo2, memo);
}

void AddressPartsTest::otherProgramsPartsReadAsLines_data() {
    QTest::addColumn<QByteArray>("adr");
    QTest::addColumn<QString>("lines");
    // Other programs' parts become memo lines: postal code before the locality for the Danish
    // form, after "City, ST" for the US form, and on its own line for the UK form.
    QTest::newRow("danish") << QByteArray(";;Vesterbrogade 1;København V;;1620;Danmark")
                            << "Vesterbrogade 1\r\n1620 København V\r\nDanmark";
    QTest::newRow("us") << QByteArray(";;1 Main St;Springfield;IL;62704;United States")
                        << "1 Main St\r\nSpringfield, IL 62704\r\nUnited States";
    QTest::newRow("uk") << QByteArray(";;221B Baker Street;London;;NW1 6XE;UK")
                        << "221B Baker Street\r\nLondon\r\nNW1 6XE\r\nUK";
    // The escaped line break in the street part becomes its own memo line, the post box comes
    // first, and the empty country adds no line.
    QTest::newRow("post-box-and-street") << QByteArray("Postboks 4;;Vej 1\\nBaghuset;Odense;;5000;")
                                         << "Postboks 4\r\nVej 1\r\n"
                                            "Baghuset\r\n5000 Odense";
}

void AddressPartsTest::otherProgramsPartsReadAsLines() {
    QFETCH(QByteArray, adr);
    QFETCH(QString, lines);
    QString problem;
    // A minimal vCard 3.0 with only FN and the one ADR line is enough to be read.
    const Contact k = fromVCard(
        read("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nADR;TYPE=home:" + adr + "\r\nEND:VCARD\r\n")
            .cards.value(0),
        problem);
    QCOMPARE(k.info.Memo1, lines);
}

ZK_TEST(AddressPartsTest)
#include "tst_addressparts.moc"

/*
 * Runs a table of queries against the fixture's five contacts twice, once through the index of a
 * started ContactSearch and once by SearchQuery::matches over each contact's words read straight
 * from its folder, and the two must give the same sorted names. It also checks that input made
 * only of separators gives an empty query. Finally it checks that matchPlace picks, for a contact
 * and a query, the field line shown in the list and the spans to mark in it. The fixture is a
 * member of the test object, so one set of contact folders serves every test function and row.
 */
#include "search/contactdocument.h"
#include "search/matchplace.h"
#include "search/searchquery.h"
#include "searchfixture.h"
#include "testprogram.h"

#include <QTest>

using namespace search;

namespace {

// The list is taken by value, so sorting changes only the copy that is returned.
QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

} // namespace

// What a query finds, through the index and by a plain scan of the same texts
// (the two must agree), and what the list shows of where it matched.
class MatchingTest : public QObject {
    Q_OBJECT
private slots:
    void queriesFindWhatADanishReaderExpects_data();
    void queriesFindWhatADanishReaderExpects();
    void typingOnlySeparatorsIsNoQuery();
    void matchPlaceShowsTheFieldWithTheWords_data();
    void matchPlaceShowsTheFieldWithTheWords();

private:
    SearchFixture fixture_;
};

void MatchingTest::queriesFindWhatADanishReaderExpects_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    const QString hansen = QStringLiteral("Hansen");
    const QString rene = QStringLiteral("René Ågård");
    const QString soeren = QStringLiteral("Søren Kierkegaard");
    const QString anne = QStringLiteral("Anne Hansen-Æble");
    const QString peter = QStringLiteral("Peter Jensen");
    // Words match from their start, and the hyphen splits the double surname, so "han" finds both
    // a one-word name and a hyphenated one.
    QTest::newRow("word-prefix") << "han" << QStringList{anne, hansen};
    QTest::newRow("case-and-two-words") << "HAN vib" << QStringList{hansen};
    QTest::newRow("every-word-must-match") << "han kaffe" << QStringList{anne};
    QTest::newRow("accent-ignored") << "rene" << QStringList{rene};
    QTest::newRow("accent-typed") << "René" << QStringList{rene};
    // "aagaard" finds a name spelled with å: aa and å count as the same letter in both directions,
    // as oe with ø and ae with æ do below.
    QTest::newRow("aa-finds-å") << "aagaard" << QStringList{rene};
    QTest::newRow("å-finds-aa") << "århus" << QStringList{soeren};
    QTest::newRow("oe-finds-ø") << "soeren" << QStringList{soeren};
    QTest::newRow("ø-in-the-middle") << "bølle" << QStringList{rene};
    QTest::newRow("ae-finds-æ") << "aeble" << QStringList{anne};
    QTest::newRow("æ-finds-æ") << "Æble" << QStringList{anne};
    // "ansen" begins no word of any contact; text inside a word is never matched.
    QTest::newRow("not-inside-a-word") << "ansen" << QStringList{};
    QTest::newRow("notes") << "tandl" << QStringList{rene};
    QTest::newRow("notes-and-address") << "viby" << QStringList{hansen, rene};
    QTest::newRow("mail-parts") << "example" << QStringList{rene};
    // Digits are joined across spaces and dashes, so "2045" finds "+45 20 45 61 78" and "331245"
    // finds "33-12-45-67".
    QTest::newRow("digits-across-spaces") << "2045" << QStringList{hansen};
    QTest::newRow("digits-with-country-code") << "+45 2045" << QStringList{hansen};
    QTest::newRow("digits-country-code-joined") << "+452045" << QStringList{hansen};
    QTest::newRow("digits-in-groups") << "20 45 61" << QStringList{hansen};
    QTest::newRow("digits-with-dashes") << "20-45-61-78" << QStringList{hansen};
    QTest::newRow("digits-across-dashes") << "331245" << QStringList{soeren};
    QTest::newRow("digit-groups-apart") << "45 67" << QStringList{soeren};
    QTest::newRow("number-and-word") << "8260 viby" << QStringList{hansen};
    QTest::newRow("no-match") << "xyz" << QStringList{};
    // Every word must match. No contact has "or" together with "han" and "kaffe" words, so the
    // capitalised OR gives no either-or.
    QTest::newRow("or-is-a-word") << "han OR kaffe" << QStringList{};
    QTest::newRow("not-is-a-word") << "not" << QStringList{peter};
    QTest::newRow("near-bracket") << "NEAR(" << QStringList{peter};
    QTest::newRow("star-is-a-break") << "han*" << QStringList{anne, hansen};
    // The quote splits the input into "pe" and "ter", and no contact has a word starting "ter".
    QTest::newRow("quote-inside") << "pe\"ter" << QStringList{};
    // The colon splits as well: one note has the word "words", but no contact has it together with
    // a "han" word.
    QTest::newRow("column-filter-is-words") << "words:han" << QStringList{};
    QTest::newRow("caret") << "^x" << QStringList{peter};
}

void MatchingTest::queriesFindWhatADanishReaderExpects() {
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    const SearchQuery q(query);
    // Each row must give a real query, so an empty result means nothing matched rather than
    // nothing was asked.
    QVERIFY(!q.isEmpty());

    const auto search = fixture_.start();
    QCOMPARE(sorted(search->find(q)), found);

    // The scan lists each subfolder, reads its document from disk and applies the query to its
    // words, without using the index.
    QStringList scanned;
    for (const QString& name :
         QDir(fixture_.contacts()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (q.matches(readContactDocument(fixture_.contacts(), name).words()))
            scanned << name;
    QCOMPARE(sorted(scanned), found);
}

void MatchingTest::typingOnlySeparatorsIsNoQuery() {
    // Blanks, a quote, a star, signs, brackets and a lone ellipsis leave no word. The typed text
    // is the failure message.
    for (const char* typed : {"", "   ", "\"", "*", "-+()", "…"})
        QVERIFY2(SearchQuery(QString::fromUtf8(typed)).isEmpty(), typed);
}

void MatchingTest::matchPlaceShowsTheFieldWithTheWords_data() {
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");
    // Each row gives a contact, a query, the expected line as a field label plus the part shown,
    // and the substrings its marks must cover.
    QTest::newRow("phone") << "Hansen"
                           << "2045"
                           << "Mobil: +45 20 45 61 78" << QStringList{"+45 20 45 61 78"};
    // "han" matches only the name, so only "Viby" is marked, on the one address line that holds
    // it; the ellipsis stands for the line left out.
    QTest::newRow("address-line") << "Hansen"
                                  << "han vib"
                                  << "Hjemmeadresse: … 8260 Viby J" << QStringList{"Viby"};
    // The note is shown from some words before the match, and the mark covers the whole word
    // "tandlæge" although only "tandl" was typed.
    QTest::newRow("notes-from-a-word-before")
        << "René Ågård"
        << "tandl"
        << "Noter: … om sin tid hos tandlæge Holm i Viby, og om hunden Bølle."
        << QStringList{"tandlæge"};
    // A match found only in the name gives no field text and no marks.
    QTest::newRow("name-alone") << "Hansen"
                                << "hansen"
                                << "" << QStringList{};
    // Only the first line of the field is shown and marked, with an ellipsis for the rest,
    // although the second line holds the other word.
    QTest::newRow("two-words-one-field")
        << "Søren Kierkegaard"
        << "aarhus filo"
        << "Firma og afdeling: Aarhus Universitet …" << QStringList{"Aarhus"};
}

void MatchingTest::matchPlaceShowsTheFieldWithTheWords() {
    QFETCH(QString, contact);
    QFETCH(QString, query);
    QFETCH(QString, text);
    QFETCH(QStringList, marked);
    const ContactDocument doc = readContactDocument(fixture_.contacts(), contact);
    const MatchPlace place = matchPlace(doc.fields, SearchQuery(query));
    QCOMPARE(place.text, text);
    QStringList marks;
    // Each mark is a start and a length into place.text, turned back here into the substring it
    // covers.
    for (const Mark& m : place.marks)
        marks << place.text.mid(m.start, m.length);
    QCOMPARE(marks, marked);
}

ZK_TEST(MatchingTest)
#include "tst_matching.moc"

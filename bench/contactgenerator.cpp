/*
 * Writes a reproducible address book of synthetic contacts: one mt19937 seeded by the caller
 * drives every choice among fixed word lists, phone formats, dates and optional fields.
 * writeContacts builds each contact with contact, saves it into a folder of its own through
 * card::gemKontaktInfo, and writes the list file once at the end, newest contact first. Since all
 * draws come from the one engine in a fixed order, adding a draw, reordering one or changing a
 * list's length changes every later contact for the same seed.
 */
#include "contactgenerator.h"

#include "card/cardfiles.h"
#include "contactlist/listfile.h"

#include <QDir>
#include <algorithm>
#include <random>

namespace bench {
namespace {

// Several entries contain letters outside ASCII; pick reads them as UTF-8.
const char* const kFirst[] = {"Anne",  "Søren",  "Mette", "Jens", "Kirsten", "Peter", "Hanne",
                              "Lars",  "Karen",  "Niels", "Åse",  "Bo",      "Ærø",   "René",
                              "Lotte", "Rasmus", "Ida",   "Mads", "Freja",   "Jørgen"};
const char* const kLast[] = {"Hansen",      "Jensen",     "Nielsen",  "Pedersen",  "Andersen",
                             "Christensen", "Larsen",     "Sørensen", "Rasmussen", "Jørgensen",
                             "Madsen",      "Kristensen", "Olsen",    "Thomsen",   "Poulsen",
                             "Møller",      "Ågård",      "Bækgaard"};
const char* const kStreets[] = {"Vestergade", "Østergade",   "Nørregade", "Søndergade",
                                "Algade",     "Strandvejen", "Skovvej",   "Kirkevej",
                                "Møllevej",   "Åboulevarden"};
const char* const kTowns[] = {"8000 Aarhus C", "8260 Viby J",   "2100 København Ø", "5000 Odense C",
                              "9000 Aalborg",  "7100 Vejle",    "6700 Esbjerg",     "4000 Roskilde",
                              "2900 Hellerup", "8600 Silkeborg"};
const char* const kCompanies[] = {"Tandlægerne i Viby", "Bager Hansen",  "Nordisk Træ A/S",
                                  "Kommunen",           "Vestjysk Bank", "Sygehuset",
                                  "Skolen ved Søen",    "Cykelsmeden",   "Revisorhuset",
                                  "Tømrer Jensen ApS"};
const char* const kPositions[] = {"tandlæge", "bager",  "lærer",    "revisor", "sygeplejerske",
                                  "tømrer",   "sælger", "ingeniør", "pædagog", "direktør"};
const char* const kNoteWords[] = {"ringer",      "om",     "fredagen",    "kaffe",      "hunden",
                                  "ferie",       "Skagen", "børnene",     "fødselsdag", "gave",
                                  "bogklub",     "tennis", "haven",       "flytter",    "sommer",
                                  "julefrokost", "lånte",  "boremaskine", "cyklen",     "husk",
                                  "at",          "sende",  "billeder",    "fra",        "turen"};

// N is deduced from the array, so rng() % N is always a valid index, 0 to N − 1.
template <size_t N> QString pick(std::mt19937& rng, const char* const (&list)[N]) {
    return QString::fromUtf8(list[rng() % N]);
}

// Each character is '0' plus a draw from 0 to 9.
QString digits(std::mt19937& rng, int count) {
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(char16_t(u'0' + rng() % 10));
    return s;
}

// The ways people write a Danish number: "+45 20 45 61 78", "20456178", "2045 6178".
QString phone(std::mt19937& rng) {
    // A first digit from 2 to 9 and seven more make eight digits, e.g. "20456178".
    const QString n = QString::number(2 + rng() % 8) + digits(rng, 7);
    switch (rng() % 3) {
    case 0:
        // Splits the eight digits into four pairs: "20456178" becomes "+45 20 45 61 78".
        return QStringLiteral("+45 %1 %2 %3 %4")
            .arg(n.mid(0, 2), n.mid(2, 2), n.mid(4, 2), n.mid(6, 2));
    case 1:
        return n;
    default:
        // Four digits, a space, four digits: "2045 6178".
        return n.left(4) + QLatin1Char(' ') + n.mid(4);
    }
}

QString notes(std::mt19937& rng) {
    QStringList sentences;
    // From 1 to 4 sentences, each from 5 to 14 words.
    const int count = 1 + rng() % 4;
    for (int s = 0; s < count; ++s) {
        QStringList words;
        const int length = 5 + rng() % 10;
        for (int w = 0; w < length; ++w)
            words << pick(rng, kNoteWords);
        // The list always has at least 5 words, so first() and index 0 exist.
        words.first()[0] = words.first()[0].toUpper();
        sentences << words.join(QLatin1Char(' ')) + QLatin1Char('.');
    }
    // Sentences are separated by CRLF, with none after the last.
    return sentences.join(QStringLiteral("\r\n"));
}

TKontaktInfo contact(std::mt19937& rng, const QString& name) {
    TKontaktInfo k(name);
    k.info2 = phone(rng);
    // rng() % 2 always consumes a draw; phone consumes more only when the branch is taken, so the
    // second phone, the second mail and the second address each appear for about half the
    // contacts.
    k.info3 = rng() % 2 ? phone(rng) : QString();
    // Day 1 to 28 is valid in every month; years run from 1940 to 2009, e.g. "9.3.1981".
    k.info4 =
        QStringLiteral("%1.%2.%3").arg(1 + rng() % 28).arg(1 + rng() % 12).arg(1940 + rng() % 70);
    // The address keeps the name's index and non-ASCII letters: "Anne Hansen 3" becomes
    // "anne.hansen.3".
    const QString mail = name.toLower().replace(QLatin1Char(' '), QLatin1Char('.'));
    k.info5 = mail + QStringLiteral("@example.dk");
    k.info6 = rng() % 2 ? mail + QStringLiteral("@firma.dk") : QString();
    k.Memo1 = pick(rng, kStreets) + QLatin1Char(' ') + QString::number(1 + rng() % 120) +
              QStringLiteral("\r\n") + pick(rng, kTowns);
    k.Memo2 =
        rng() % 2 ? pick(rng, kStreets) + QStringLiteral(" 1\r\n") + pick(rng, kTowns) : QString();
    k.Memo3 = pick(rng, kPositions);
    k.Memo4 = pick(rng, kCompanies);
    k.Memo5 = notes(rng);
    return k;
}

} // namespace

QStringList writeContacts(const QString& contactsFolder, int count, unsigned seed) {
    // The same seed and count give the same folders, files and names.
    std::mt19937 rng(seed);
    // The contact name is appended directly to contactsFolder, so the path must end with '/'.
    QDir().mkpath(contactsFolder);
    QStringList names;
    std::vector<TReopenRec> entries;
    for (int i = 0; i < count; ++i) {
        const QString name =
            pick(rng, kFirst) + QLatin1Char(' ') + pick(rng, kLast) + QStringLiteral(" %1").arg(i);
        const QString folder = contactsFolder + name;
        QDir().mkpath(folder);
        card::gemKontaktInfo(folder, contact(rng, name));
        // Prepending puts the last contact created first in the returned list.
        names.prepend(name);
        // The two flags are set for every 7th and every 11th contact; contact 0 gets both.
        entries.push_back(TReopenRec{name, folder, i % 7 == 0, i % 11 == 0});
    }
    // Reversed so that the list file's order matches the returned names, newest first.
    std::reverse(entries.begin(), entries.end());
    writeListFile(listFilePath(contactsFolder), entries);
    return names;
}

} // namespace bench

#include "vcardimport.h"

#include "card/cardfiles.h"
#include "contactlist/contactname.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "storage/boundedread.h"
#include "vcard/cardmapping.h"
#include "vcardphoto.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>

namespace vcardimport {
namespace {

// Room for " (99)" within what every file system takes as one folder name.
constexpr int kMaxNameLength = 80;

// Through the storage layer's bounded reader: nothing that is no regular
// file is opened, and a file that grows while it is read stops at the limit.
QString readProblem(const QString& path, QByteArray& bytes) {
    switch (storage::readFileBytes(path, bytes, kMaxFileBytes)) {
    case storage::ReadStatus::Ok:
        return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return isspace(uchar(c)); })
                   ? QStringLiteral("Filen er tom.")
                   : QString();
    case storage::ReadStatus::Missing:
        return QStringLiteral("Filen findes ikke.");
    case storage::ReadStatus::NotRegular:
        return QStringLiteral("Det er ikke en almindelig fil.");
    case storage::ReadStatus::TooLarge:
        return QStringLiteral("Filen er for stor (over 256 MB).");
    case storage::ReadStatus::Failed:
        break;
    }
    return QStringLiteral("Filen kan ikke læses.");
}

class Planner {
public:
    Planner(const TReopenFilerX& list, const Settings& settings)
        : list_(list), settings_(settings) {}

    void addFile(const QString& path) {
        QByteArray bytes;
        QString problem = readProblem(path, bytes);
        // Card by card: only the rows stay, never all cards of a file at once.
        int index = 0;
        if (problem.isEmpty())
            problem = vcard::readEach(bytes, [&](vcard::Card&& card) {
                addCard(path, bytes, index++, card);
                return true;
            });
        if (!problem.isEmpty()) {
            Row row;
            row.file = path;
            row.problem = problem;
            rows << row;
        }
    }

    QList<Row> rows;

private:
    void addCard(const QString& path, const QByteArray& bytes, int index, const vcard::Card& card) {
        Row row;
        row.file = path;
        row.line = card.line;
        const vcard::Contact contact = vcard::fromVCard(card, row.problem);
        row.cardName = contact.name;
        if (row.importable())
            fitsCard(row, contact.info);
        if (row.importable())
            name(row);
        if (row.importable()) {
            row.warning = photoProblem(contact);
            row.source = bytes;
            row.card = index;
        }
        rows << row;
    }

    // What the card window could not open is refused here, not written.
    static void fitsCard(Row& row, const TKontaktInfo& info) {
        const QString field = card::unshownField(info);
        if (!field.isEmpty())
            row.problem = QStringLiteral("Feltet \"%1\" er for langt til kortet (højst %2 tegn på "
                                         "en linje og %3 i alt).")
                              .arg(field)
                              .arg(QLocale(QLocale::Danish).toString(card::kMaxShownLine))
                              .arg(QLocale(QLocale::Danish).toString(card::kMaxShownMemo));
    }

    void name(Row& row) {
        const QString name = toContactName(row.cardName, kMaxNameLength);
        if (name.isEmpty()) {
            row.problem =
                QStringLiteral("Navnet \"%1\" kan ikke bruges som kontaktnavn.").arg(row.cardName);
            return;
        }
        row.cardName = name;
        if (taken(name)) {
            row.exists = true;
            row.chosen = false;
            for (int n = 2; row.freeName.isEmpty(); ++n)
                if (const QString free = QStringLiteral("%1 (%2)").arg(name).arg(n); !taken(free))
                    row.freeName = free;
        }
        reserved_.insert(asciiUpper(row.name()));
    }

    bool taken(const QString& name) const {
        return list_.EksistererCaption(name) || QFileInfo::exists(settings_.KontaktMappe + name) ||
               reserved_.contains(asciiUpper(name));
    }

    // Why the card's photo will be left out; empty when it is none or can be used.
    static QString photoProblem(const vcard::Contact& k) {
        QString problem = k.photoProblem;
        if (!k.photo.isEmpty())
            vcardphoto::decode(k.photo, problem);
        return problem;
    }

    const TReopenFilerX& list_;
    const Settings& settings_;
    QSet<QString> reserved_; // asciiUpper of the names taken by earlier cards
};

} // namespace

QList<Row> plan(const QStringList& files, const TReopenFilerX& Kontakter,
                const Settings& settings) {
    Planner planner(Kontakter, settings);
    for (const QString& file : files)
        planner.addFile(file);
    return planner.rows;
}

} // namespace vcardimport

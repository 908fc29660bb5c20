#include "vcardimport.h"

#include "card/cardfiles.h"
#include "contactlist/contactname.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "picture/picturemaker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vcardimport {
namespace {

// Room for " (99)" within what every file system takes as one folder name.
constexpr int kMaxNameLength = 80;

bool readFile(const QString& path, QByteArray& bytes, QString& problem) {
    const QFileInfo info(path);
    QFile file(path);
    // Checked before reading and again after: the file may grow in between.
    const QString tooBig = QStringLiteral("Filen er for stor (over 256 MB).");
    if (!info.exists())
        problem = QStringLiteral("Filen findes ikke.");
    else if (!info.isFile()) // a folder, a device or a pipe that could block
        problem = QStringLiteral("Det er ikke en almindelig fil.");
    else if (info.size() > kMaxFileBytes)
        problem = tooBig;
    else if (!file.open(QIODevice::ReadOnly))
        problem = QStringLiteral("Filen kan ikke læses.");
    else if ((bytes = file.read(kMaxFileBytes + 1)).size() > kMaxFileBytes)
        problem = tooBig;
    return problem.isEmpty();
}

class Planner {
public:
    Planner(const TReopenFilerX& list, const Settings& settings)
        : list_(list), settings_(settings) {}

    void addFile(const QString& path) {
        QByteArray bytes;
        QString problem;
        if (readFile(path, bytes, problem)) {
            const vcard::ReadResult result = vcard::read(bytes);
            problem = result.problem;
            for (const vcard::Card& card : result.cards)
                addCard(path, card);
        }
        if (!problem.isEmpty()) {
            Row row;
            row.file = path;
            row.problem = problem;
            rows << row;
        }
    }

    QList<Row> rows;

private:
    void addCard(const QString& path, const vcard::Card& card) {
        Row row;
        row.file = path;
        row.line = card.line;
        row.contact = vcard::fromVCard(card, row.problem);
        if (row.importable())
            name(row);
        if (row.importable())
            photo(row);
        rows << row;
    }

    void name(Row& row) {
        const QString name = toContactName(row.contact.name, kMaxNameLength);
        if (name.isEmpty()) {
            row.problem = QStringLiteral("Navnet \"%1\" kan ikke bruges som kontaktnavn.")
                              .arg(row.contact.name);
            return;
        }
        row.contact.name = name;
        if (taken(name)) {
            row.exists = true;
            row.chosen = false;
            for (int n = 2; row.freeName.isEmpty(); ++n)
                if (const QString free = QStringLiteral("%1 (%2)").arg(name).arg(n); !taken(free))
                    row.freeName = free;
        }
        reserved_ << row.name();
    }

    bool taken(const QString& name) const {
        if (list_.EksistererCaption(name) || QFileInfo::exists(settings_.KontaktMappe + name))
            return true;
        for (const QString& r : reserved_)
            if (SameText(r, name))
                return true;
        return false;
    }

    void photo(Row& row) {
        vcard::Contact& k = row.contact;
        row.warning = k.photoProblem;
        if (k.photo.isEmpty())
            return;
        const QImage image = vcardphoto::decode(k.photo, row.warning);
        if (!image.isNull())
            row.picture = vcardphoto::makePicture(image, settings_.rounded, settings_.ProgramDir,
                                                  k.pictureOptions);
        k.photo.clear(); // only the made picture is kept
    }

    const TReopenFilerX& list_;
    const Settings& settings_;
    QStringList reserved_;
};

void importRow(const Row& row, const Settings& settings, QStringList& failures) {
    const QString name = row.name();
    settings.insert(name, row.contact.favourite, row.contact.family);
    const QString mappe = settings.KontaktMappe + name;
    if (!card::gemKontaktInfo(mappe, row.contact.info))
        failures << QStringLiteral("Kortet for %1 kunne ikke gemmes.").arg(name);
    if (!row.picture)
        return;
    picture::saveBitmap(card::fileInFolder(mappe, card::kPictureFile), row.picture->image);
    if (!card::gemOpt(mappe, row.picture->opt.transparent, row.picture->opt.farveImageIndex))
        failures << QStringLiteral("Billedindstillingerne for %1 kunne ikke gemmes.").arg(name);
}

} // namespace

QList<Row> plan(const QStringList& files, const TReopenFilerX& Kontakter,
                const Settings& settings) {
    Planner planner(Kontakter, settings);
    for (const QString& file : files)
        planner.addFile(file);
    return planner.rows;
}

QStringList run(const QList<Row>& rows, const Settings& settings) {
    QStringList failures;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!it->importable() || !it->chosen)
            continue;
        try {
            importRow(*it, settings, failures);
        } catch (const std::exception& e) {
            failures << QString::fromStdString(e.what());
        }
    }
    return failures;
}

} // namespace vcardimport

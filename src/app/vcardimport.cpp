#include "vcardimport.h"

#include "card/cardfiles.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/textcompare.h"
#include "contactname.h"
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
    if (!info.exists())
        problem = QStringLiteral("Filen findes ikke.");
    else if (!info.isFile()) // a folder, a device or a pipe that could block
        problem = QStringLiteral("Det er ikke en almindelig fil.");
    else if (info.size() > kMaxFileBytes)
        problem = QStringLiteral("Filen er for stor (over 256 MB).");
    else if (!file.open(QIODevice::ReadOnly))
        problem = QStringLiteral("Filen kan ikke læses.");
    else if ((bytes = file.read(kMaxFileBytes + 1)).size() > kMaxFileBytes)
        problem = QStringLiteral("Filen er for stor (over 256 MB).");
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
            row.fil = path;
            row.problem = problem;
            rows << row;
        }
    }

    QList<Row> rows;

private:
    void addCard(const QString& path, const vcard::Card& card) {
        Row row;
        row.fil = path;
        row.linje = card.line;
        row.kontakt = vcard::fraVCard(card, row.problem);
        if (row.kanImporteres())
            name(row);
        if (row.kanImporteres())
            photo(row);
        rows << row;
    }

    void name(Row& row) {
        const QString navn = toContactName(row.kontakt.navn, kMaxNameLength);
        if (navn.isEmpty()) {
            row.problem = QStringLiteral("Navnet \"%1\" kan ikke bruges som kontaktnavn.")
                              .arg(row.kontakt.navn);
            return;
        }
        row.kontakt.navn = navn;
        if (taken(navn)) {
            row.findes = true;
            row.importer = false;
            for (int n = 2; row.ledigtNavn.isEmpty(); ++n)
                if (const QString free = QStringLiteral("%1 (%2)").arg(navn).arg(n); !taken(free))
                    row.ledigtNavn = free;
        }
        reserved_ << row.navn();
    }

    bool taken(const QString& navn) const {
        if (list_.EksistererCaption(navn) || QFileInfo::exists(settings_.KontaktMappe + navn))
            return true;
        for (const QString& r : reserved_)
            if (SameText(r, navn))
                return true;
        return false;
    }

    void photo(Row& row) {
        vcard::Kontakt& k = row.kontakt;
        row.advarsel = k.billedProblem;
        if (k.billede.isEmpty())
            return;
        const QImage foto = vcardphoto::decode(k.billede, row.advarsel);
        if (!foto.isNull())
            row.billede =
                vcardphoto::makePicture(foto, settings_.rundt, settings_.ProgramDir, k.billedOpt);
        k.billede.clear(); // only the made picture is kept
    }

    const TReopenFilerX& list_;
    const Settings& settings_;
    QStringList reserved_;
};

void importRow(const Row& row, const Settings& settings, QStringList& failures) {
    const QString navn = row.navn();
    settings.insert(navn, row.kontakt.favorit, row.kontakt.familie);
    const QString mappe = settings.KontaktMappe + navn;
    if (!card::gemKontaktInfo(mappe, row.kontakt.info))
        failures << QStringLiteral("Kortet for %1 kunne ikke gemmes.").arg(navn);
    if (!row.billede)
        return;
    picture::saveBitmap(card::fileInFolder(mappe, card::kPictureFile), row.billede->billede);
    if (!card::gemOpt(mappe, row.billede->opt.transparent, row.billede->opt.farveImageIndex))
        failures << QStringLiteral("Billedindstillingerne for %1 kunne ikke gemmes.").arg(navn);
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
        if (!it->kanImporteres() || !it->importer)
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

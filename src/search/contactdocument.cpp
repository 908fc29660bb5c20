#include "contactdocument.h"

#include "card/cardfiles.h"
#include "fold.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>

namespace search {
namespace {

const QChar kFieldEnd(0x1e);
const QChar kLabelEnd(0x1f);

// The stored form keeps fields apart by two control characters; a value
// never shows them, so a hand-edited file that holds them loses nothing seen.
QString storable(QString text) {
    return text.replace(kFieldEnd, u' ').replace(kLabelEnd, u' ');
}

} // namespace

QStringList ContactDocument::words() const {
    QStringList words;
    for (const Field& f : fields) {
        words << foldedWords(f.value);
        for (const NumberRun& run : numberRuns(f.value))
            if (run.digits.size() >= 4)
                words << numberWords(run);
    }
    return words;
}

QString ContactDocument::storedFields() const {
    QString stored;
    for (const Field& f : fields)
        stored += storable(f.label) + kLabelEnd + storable(f.value) + kFieldEnd;
    return stored;
}

QList<Field> ContactDocument::fieldsFromStored(const QString& stored) {
    QList<Field> fields;
    for (const QString& part : stored.split(kFieldEnd, Qt::SkipEmptyParts)) {
        const int cut = part.indexOf(kLabelEnd);
        if (cut >= 0)
            fields << Field{part.left(cut), part.mid(cut + 1)};
    }
    return fields;
}

QString folderSignature(const QString& folder) {
    QStringList parts;
    for (const QString& file : card::fieldFileNames()) {
        // One look at each file, with its time as it is kept (UTC): the
        // check at start does this for every file of every contact.
        QFile f(card::fileInFolder(folder, file));
        const qint64 size = f.size();
        const QDateTime modified = f.fileTime(QFileDevice::FileModificationTime);
        parts << (modified.isValid() ? QString::number(size) + QLatin1Char('@') +
                                           QString::number(modified.toMSecsSinceEpoch())
                                     : QStringLiteral("-"));
    }
    return parts.join(QLatin1Char(';'));
}

ContactDocument readContactDocument(const QString& contactsFolder, const QString& name) {
    const QString folder = contactsFolder + name;
    ContactDocument doc;
    doc.name = name;
    doc.signature = folderSignature(folder);
    doc.fields << Field{QString(), name};
    // The card file's part of the fingerprint tells whether there is one.
    if (doc.signature.startsWith(QLatin1Char('-')))
        return doc;
    TKontaktInfo info(name);
    card::readKontaktInfo(folder, info);
    if (info.info1 != name)
        doc.fields << Field{QString(), info.info1};
    for (size_t i = 1; i < TKontaktInfo::infoFields.size(); ++i)
        doc.fields << Field{info.*TKontaktInfo::labelFields[i - 1],
                            info.*TKontaktInfo::infoFields[i]};
    for (size_t i = 0; i < TKontaktInfo::memoFields.size(); ++i)
        doc.fields << Field{info.*TKontaktInfo::labelFields[5 + i],
                            info.*TKontaktInfo::memoFields[i]};
    // Empty fields are neither found nor shown.
    doc.fields.erase(std::remove_if(doc.fields.begin(), doc.fields.end(),
                                    [](const Field& f) { return f.value.trimmed().isEmpty(); }),
                     doc.fields.end());
    return doc;
}

} // namespace search

/*
 * Relabels a QFileSystemModel's detail columns in Danish. It supplies Danish headers, sizes
 * formatted by a Danish locale, type names from the picture type table or built from the file's
 * ending, and modification times in a fixed day-month-year form. Only the display role of the
 * size, type and date columns is rewritten. Names, other roles, and any source that is not a
 * QFileSystemModel pass through unchanged.
 */
#include "danishfilecolumns.h"

#include "imagepic/codecs/picturetypes.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace {

const QLocale& danish() {
    // Built once on first use and shared by every call.
    static const QLocale locale(QLocale::Danish, QLocale::Denmark);
    return locale;
}

// Folders read "Mappe" and known picture types take their Danish name. Any other file shows its
// ending upper-cased, so notes.txt gives "TXT-fil"; a file with no ending gives "Fil".
QString typeName(const QFileInfo& file) {
    if (file.isDir())
        return QStringLiteral("Mappe");
    if (const picturecodecs::PictureType* type = picturecodecs::formatOf(file.fileName()))
        return type->DanishName;
    const QString ext = file.suffix().toLower();
    return ext.isEmpty() ? QStringLiteral("Fil") : QStringLiteral("%1-fil").arg(ext.toUpper());
}

} // namespace

QVariant DanishFileColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || index.column() == Name)
        return QIdentityProxyModel::data(index, role);
    const QFileInfo file = files->fileInfo(mapToSource(index));
    switch (index.column()) {
    case Size:
        // Folders show an empty size cell.
        return file.isDir() ? QString() : danish().formattedDataSize(file.size());
    case Type:
        return typeName(file);
    case Modified:
        // A fixed pattern rather than the locale's date format, so the column reads the same on
        // every system.
        return file.lastModified().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QVariant DanishFileColumns::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QIdentityProxyModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return QStringLiteral("Navn");
    case Size:
        return QStringLiteral("Størrelse");
    case Type:
        return QStringLiteral("Type");
    case Modified:
        return QStringLiteral("Ændret");
    default:
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
}

#include "moc_danishfilecolumns.cpp"

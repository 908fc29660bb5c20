#include "pictureopendialog.h"

#include "danishfilecolumns.h"
#include "imagepic/codecs/picturetypes.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardPaths>
#include <QTreeView>

namespace {

// "Alle (*.jpg *.jpeg …)", then one filter per type.
QStringList typeFilters() {
    QStringList all, each;
    for (const picturecodecs::PictureType& type : picturecodecs::pictureTypes()) {
        QStringList patterns;
        for (const QString& ending : type.Endings)
            patterns << QStringLiteral("*.") + ending;
        all << patterns;
        each << QStringLiteral("%1 (%2)").arg(type.FilterName, patterns.join(' '));
    }
    return QStringList{QStringLiteral("Alle (%1)").arg(all.join(' '))} + each;
}

// The folder of the last picture chosen in this run: photos tend to come
// several from one folder, so the next "Hent" opens there.
QString& lastFolder() {
    static QString folder;
    return folder;
}

QString startFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

QImage previewImage(const QString& path, int side) {
    return picturecodecs::preview(path, side);
}

PictureOpenDialog::PictureOpenDialog(QWidget* parent)
    : QFileDialog(parent), preview_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Hent billede"));
    // The preview needs a dialog of our own, not the desktop's.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilters(typeFilters());
    // Photos from cameras and other systems often carry upper-case endings.
    setFilter(filter() & ~QDir::CaseSensitive);
    setSizeGripEnabled(true);
    setProxyModel(new DanishFileColumns(this));
    resize(900, 500);
    setDirectory(startFolder());
    widenDetailColumns();

    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(preview_, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &PictureOpenDialog::showPreview);
    // A file marked by typing its name is selected without becoming current.
    for (const char* name : {"listView", "treeView"})
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
            view && view->selectionModel() && !watched_.contains(view->selectionModel())) {
            watched_ << view->selectionModel();
            connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    [this] { showPreview(selectedFiles().value(0)); });
        }
}

// Names take the free width; size, type and date are always wide enough to read.
void PictureOpenDialog::widenDetailColumns() {
    auto* details = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(60);
    header->setSectionResizeMode(DanishFileColumns::Name, QHeaderView::Stretch);
    const QFontMetrics metrics(details->font());
    const auto wide = [&](const QString& sample) { return metrics.horizontalAdvance(sample) + 24; };
    header->resizeSection(DanishFileColumns::Size, wide(QStringLiteral("999,9 MB")));
    header->resizeSection(DanishFileColumns::Type, wide(QStringLiteral("Bitmapbillede")));
    header->resizeSection(DanishFileColumns::Modified, wide(QStringLiteral("30-12-2026 23:59")));
}

void PictureOpenDialog::showPreview(const QString& path) {
    if (path == previewed_)
        return;
    previewed_ = path;
    const QImage image = previewImage(path, kPreviewSide);
    if (image.isNull())
        preview_->clear();
    else
        preview_->setPixmap(QPixmap::fromImage(image));
}

QString PictureOpenDialog::chooseFile(QWidget* parent) {
    PictureOpenDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString file = dialog.selectedFiles().value(0);
    if (!file.isEmpty())
        lastFolder() = QFileInfo(file).absolutePath();
    return file;
}

#include "moc_pictureopendialog.cpp"

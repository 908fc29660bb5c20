#include "pictureopendialog.h"

#include "danishfilecolumns.h"
#include "imagepic/codecs/picturecodecs.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QTreeView>

namespace {

QImage fitted(QImage image, int side) {
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Asks the JPEG decoder for the reduced size directly (it scales while it
// decodes), so a large photo costs little to preview.
QImage smallJpeg(const QString& path, int side) {
    QImageReader reader(path, "jpeg");
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > side || full.height() > side))
        reader.setScaledSize(full.scaled(side, side, Qt::KeepAspectRatio));
    QImage image;
    if (reader.read(&image))
        return image;
    // No JPEG plugin, or a file it refuses: our own decoder, at full size.
    return picturecodecs::readJpeg(path, image) ? image : QImage();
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
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QString ext = info.suffix().toLower();
    QImage image;
    if (ext == QLatin1String("jpg")) {
        image = smallJpeg(path, side);
    } else if (ext == QLatin1String("bmp")) {
        picturecodecs::readBmp(path, image);
    } else if (ext == QLatin1String("ico")) {
        QImage mask;
        picturecodecs::readIco(path, image, mask);
    }
    return image.isNull() ? image : fitted(std::move(image), side);
}

PictureOpenDialog::PictureOpenDialog(QWidget* parent)
    : QFileDialog(parent), preview_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Hent billede"));
    // The preview needs a dialog of our own, not the desktop's.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilters({QStringLiteral("Alle (*.jpg *.bmp *.ico)"),
                    QStringLiteral("JPEG Image File (*.jpg)"), QStringLiteral("Bitmaps (*.bmp)"),
                    QStringLiteral("Icon (*.ico)")});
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

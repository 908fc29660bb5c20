/*
 * Puts four labels and the OK and Annuller buttons on the editor's status bar and updates the
 * labels from the paint component when asked. Position, colour and size are ordinary widgets on
 * the left, where Qt may cover them with temporary messages, while zoom and both buttons are
 * permanent widgets at the right. showPosition reads the pixel straight from the component's
 * image.
 */
#include "editorstatus.h"

#include "imagepic/imagepic.h"
#include "imagepic/imagepicscroller.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace pictureeditor {

QString colourText(TColor c) {
    // The low byte is shown first as red, then green and blue; 0x00FF8000 shows as "0, 128, 255".
    return QStringLiteral("%1, %2, %3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

EditorStatus::EditorStatus(QStatusBar* bar, TImagePic& pic) : QObject(bar), pic_(pic) {
    const auto label = [bar](const char* name, int width) {
        // Each label is a child of the bar, which owns and deletes it.
        auto* l = new QLabel(bar);
        l->setObjectName(QString::fromLatin1(name));
        l->setMinimumWidth(width);
        return l;
    };
    position = label("positionLabel", 110);
    colour = label("colourLabel", 150);
    size = label("sizeLabel", 150);
    zoom = label("zoomLabel", 130);
    okButton = new QPushButton(QStringLiteral("OK"), bar);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setToolTip(QStringLiteral("Luk og brug det redigerede billede"));
    cancelButton = new QPushButton(QStringLiteral("Annuller"), bar);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setToolTip(QStringLiteral("Luk uden at bruge ændringerne"));
    bar->addWidget(position);
    bar->addWidget(colour);
    bar->addWidget(size);
    bar->addPermanentWidget(zoom);
    bar->addPermanentWidget(okButton);
    bar->addPermanentWidget(cancelButton);
}

void EditorStatus::showPosition(int x, int y) {
    const QImage& img = pic_.Picture().Image();
    // Coordinates outside the image clear both labels before any scan line is read.
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) {
        position->clear();
        colour->clear();
        return;
    }
    position->setText(QStringLiteral("X: %1  Y: %2").arg(x).arg(y));
    // The pixel is read as a QRgb from its scan line, one 32-bit value per pixel.
    const QRgb px = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
    colour->setText(QStringLiteral("Farve: %1").arg(colourText(fromQRgb(px))));
}

void EditorStatus::showSize() {
    size->setText(QStringLiteral("Størrelse: %1 × %2")
                      .arg(pic_.Picture().Width())
                      .arg(pic_.Picture().Height()));
}

void EditorStatus::showZoom(double z, bool fitted) {
    zoom->setText(ImagePicScroller::zoomText(z, fitted));
}

} // namespace pictureeditor

#include "moc_editorstatus.cpp"

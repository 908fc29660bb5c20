/*
 * The information dialog: a centred OK button in the shared frame, which is sized to its text and
 * placed on every show.
 */
#include "infform.h"

#include <QPushButton>

namespace info {

Tinfform::Tinfform(QWidget* parent) : DialogFrame(QStringLiteral("Information"), 10, 8, parent) {
    BitBtn1 = new QPushButton(QStringLiteral("OK"), buttonRow());
    // 100 pixels on each side centre the button in the client width.
    BitBtn1->setGeometry(100, 3, kClientWidth - 200, 25);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
}

void Tinfform::showEvent(QShowEvent* event) {
    fitToText(0);
    placeOverMainWindow();
    DialogFrame::showEvent(event);
}

} // namespace info

#include "moc_infform.cpp"

#include "infform.h"

#include <QPushButton>

namespace info {

Tinfform* Tinfform::current_ = nullptr;

Tinfform::Tinfform(QWidget* parent) : DialogFrame(QStringLiteral("Information"), 10, 8, parent) {
    BitBtn1 = new QPushButton(QStringLiteral("OK"), buttonRow());
    BitBtn1->setGeometry(100, 3, kClientWidth - 200, 25);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    if (!current_)
        current_ = this;
    connect(this, &QObject::destroyed, [this] {
        if (current_ == this)
            current_ = nullptr;
    });
}

Tinfform& Tinfform::instance() {
    if (!current_)
        new Tinfform;
    return *current_;
}

void Tinfform::showEvent(QShowEvent* event) {
    fitToText(0);
    placeOverMainWindow();
    DialogFrame::showEvent(event);
}

} // namespace info

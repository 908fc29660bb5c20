/*
 * Builds the yes/no question dialog. "Ja" ends it with 1, and "Nej" ends it with 2. Esc and the
 * close box go through reject(), which marks the showing as closed unanswered before answering 2.
 * Each showing clears that mark, fits the frame to the text plus the check row when the caller
 * made it visible, and places the dialog over the main window.
 */
#include "spform.h"

#include <QCheckBox>
#include <QPushButton>

namespace info {

Tspform::Tspform(QWidget* parent) : DialogFrame(QStringLiteral("Spørgsmål"), 8, 8, parent) {
    alleCheck = new QCheckBox(QStringLiteral("Slet til papirkurv"), this);
    alleCheck->setToolTip(QStringLiteral("Slet kontakter til papirkurv"));
    alleCheck->hide();

    // The first button starts 80 pixels in, and "Ja" follows at 80 + 75 + 8 = 163.
    const int left = 8 + 16 + 56;
    annullerButton = new QPushButton(QStringLiteral("Nej"), buttonRow());
    annullerButton->setGeometry(left, 3, 75, 25);
    BitBtn1 = new QPushButton(QStringLiteral("Ja"), buttonRow());
    BitBtn1->setGeometry(left + 75 + 8, 3, 75, 25);
    // Enter clicks the button with the focus, so "Nej" reached with Tab answers "Nej".
    for (QPushButton* b : {annullerButton, BitBtn1}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(true);
    }
    BitBtn1->setDefault(true);
    setTabOrder(BitBtn1, annullerButton);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(Ja); });
    connect(annullerButton, &QPushButton::clicked, this, [this] { done(Nej); });
}

void Tspform::reject() {
    closedUnanswered_ = true;
    done(Nej);
}

void Tspform::showEvent(QShowEvent* event) {
    closedUnanswered_ = false;
    // isVisibleTo reflects the caller's show or hide of the check box even though the dialog
    // itself is only now being shown.
    const int checkRow = alleCheck->isVisibleTo(this) ? 23 : 0;
    fitToText(checkRow);
    // The check box sits in the 23 pixels just above the button row.
    alleCheck->setGeometry(8, height() - kButtonRowHeight - 23, kClientWidth - 16, 23);
    placeOverMainWindow();
    BitBtn1->setFocus();
    DialogFrame::showEvent(event);
}

} // namespace info

#include "moc_spform.cpp"

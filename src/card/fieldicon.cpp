#include "fieldicon.h"

#include "iconpictures.h"

FieldIcon::FieldIcon(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(card::kIkonSize, card::kIkonSize));
    setFixedSize(card::kIkonSize + 4, card::kIkonSize + 4);
    setToolTip(QStringLiteral("Klik for at give feltet billedet fra billedknappen"));
}

void FieldIcon::setBillede(int index) {
    billede_ = index;
    setIcon(QIcon(card::iconPicture(index)));
}

/*
 * A flat, fixed-size button that shows one icon-list picture and keeps its index, so the card can
 * read back what each field icon shows.
 */
#include "fieldicon.h"

#include "iconpictures.h"

FieldIcon::FieldIcon(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setIconSize(QSize(card::kIconSize, card::kIconSize));
    // The 4-pixel margin around the 32-pixel picture gives a 36×36 button.
    setFixedSize(card::kIconSize + 4, card::kIconSize + 4);
    setToolTip(QStringLiteral("Klik for at give feltet billedet fra billedknappen"));
}

void FieldIcon::setPictureIndex(int index) {
    pictureIndex_ = index;
    setIcon(QIcon(card::iconPicture(index)));
    // A screen reader names the icon by the picture it shows.
    setAccessibleName(QStringLiteral("Ikon: ") + card::iconCaption(index));
}

#include "moc_fieldicon.cpp"

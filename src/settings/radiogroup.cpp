/*
 * Wraps exclusive radio buttons in a captioned group box, each registered in a QButtonGroup with
 * its item index as id. The choice is read and set by index, and user clicks are passed on as
 * clicked with that index.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        button->setCursor(Qt::PointingHandCursor);
        // Never narrower than its text, however large the font.
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // An index with no button, such as -1, clears the choice instead.
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last ticked button go by itself.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        // Exclusivity is off only long enough to untick the button, then restored.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

#include "moc_radiogroup.cpp"

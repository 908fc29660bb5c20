#include "listbox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

namespace toolkit {
namespace {

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!box_->drawItem()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The background the owner draws on: the selection colour or the base.
        painter->setBrush(option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        box_->drawItem()(*painter, box_->itemIndex(index.row()), option.rect, selected);
        painter->restore();
        // The owner draws no focus: the row the arrows move from shows it.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            box_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, box_);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(box_->itemHeight());
        return s;
    }

private:
    ListBox* box_;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new OwnerDrawDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::setItemHeight(int height) {
    itemHeight_ = height;
    doItemsLayout();
}

void ListBox::setDrawItem(DrawItem draw) {
    draw_ = std::move(draw);
    viewport()->update();
}

void ListBox::setCaptions(const QStringList& captions, const QStringList& descriptions) {
    filtered_ = false;
    indexes_.clear();
    fill(captions, descriptions);
}

void ListBox::setShownCaptions(const QStringList& captions, std::vector<int> indexes,
                               const QStringList& descriptions) {
    filtered_ = true;
    indexes_ = std::move(indexes);
    fill(captions, descriptions);
}

int ListBox::itemIndex(int row) const {
    if (!filtered_)
        return row;
    return row >= 0 && row < static_cast<int>(indexes_.size()) ? indexes_[row] : -1;
}

int ListBox::rowOf(int index) const {
    if (!filtered_)
        return index;
    const auto it = std::lower_bound(indexes_.begin(), indexes_.end(), index);
    return it != indexes_.end() && *it == index ? static_cast<int>(it - indexes_.begin()) : -1;
}

void ListBox::fill(const QStringList& captions, const QStringList& descriptions) {
    setUpdatesEnabled(false);
    clear();
    addItems(captions);
    // A hand-edited caption may be megabytes long; a screen reader gets what a row can show.
    constexpr int kReadCharacters = 500;
    for (int i = 0; i < captions.size(); ++i) {
        QListWidgetItem* it = item(i);
        if (captions[i].size() > kReadCharacters)
            it->setData(Qt::AccessibleTextRole, captions[i].left(kReadCharacters));
        if (i < descriptions.size() && !descriptions[i].isEmpty())
            it->setData(Qt::AccessibleDescriptionRole, descriptions[i]);
    }
    setCurrentRow(-1);
    clearSelection();
    setUpdatesEnabled(true);
}

int ListBox::selectedIndex() const {
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? itemIndex(currentRow()) : -1;
}

void ListBox::selectIndex(int index) {
    index = rowOf(index);
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit userClicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit userDoubleClicked();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0)
        emit userClicked();
    emit keyPressed(event->key());
}

} // namespace toolkit

/*
 * A single-selection list view over a flat model of captions and screen-reader descriptions.
 * ListBox can show a filtered subset: indexes_ maps each shown row to its item index, and rowOf
 * maps back. An optional owner-draw callback paints each row at a fixed height through the
 * delegate, receiving the item index rather than the row. The mouse and key handlers add signals
 * for changes the user made.
 */
#include "listbox.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <algorithm>

namespace toolkit {

// The rows shown: each item's caption and what a screen reader hears beside it.
class ListRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void replace(const QStringList& captions, const QStringList& descriptions) {
        // A full reset: attached views drop their rows, selection and current index before the
        // lists are swapped.
        beginResetModel();
        captions_ = captions;
        descriptions_ = descriptions;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(captions_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row();
        if (!index.isValid() || row >= captions_.size())
            return {};
        // A hand-edited caption may be megabytes long; a screen reader gets
        // what a row can show.
        constexpr int kReadCharacters = 500;
        switch (role) {
        case Qt::DisplayRole:
            return captions_[row];
        case Qt::AccessibleTextRole:
            return captions_[row].left(kReadCharacters);
        case Qt::AccessibleDescriptionRole:
            // Descriptions may be fewer than captions; a missing or empty one gives no description
            // at all.
            if (row < descriptions_.size() && !descriptions_[row].isEmpty())
                return descriptions_[row];
            return {};
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    QStringList captions_;
    QStringList descriptions_;
};

namespace {

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    explicit OwnerDrawDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Without a callback the style paints the row as usual.
        if (!box_->drawItem()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The background the owner draws on: the selection colour or the base.
        painter->setBrush(option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        // The pen carries the matching text colour, so a callback that only draws text reads on
        // either background.
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        // The callback gets the item index, so under a filter it sees the item's place in the full
        // list, not the row.
        box_->drawItem()(*painter, box_->itemIndex(index.row()), option.rect, selected);
        painter->restore();
        // The owner draws no focus: the row the arrows move from shows it.
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies rect, palette and state from the row's option into the focus option.
            focus.QStyleOption::operator=(option);
            box_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, box_);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is fixed; the width stays as the style measures it.
        s.setHeight(box_->itemHeight());
        return s;
    }

private:
    ListBox* box_;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), rows_(new ListRows(this)) {
    setModel(rows_);
    setItemDelegate(new OwnerDrawDelegate(this));
    // Uniform sizes let the view measure one row and place the rest from it.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::setItemHeight(int height) {
    if (height == itemHeight_)
        return;
    itemHeight_ = height;
    // The measured row size is cached, so a new height needs a fresh layout.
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
    // indexes must be ascending, since rowOf searches them with lower_bound.
    indexes_ = std::move(indexes);
    fill(captions, descriptions);
}

int ListBox::count() const {
    return rows_->rowCount();
}

int ListBox::itemIndex(int row) const {
    if (!filtered_)
        return row;
    // With indexes {2, 5, 9}, row 2 gives item 9 and row 3 gives -1.
    return row >= 0 && row < static_cast<int>(indexes_.size()) ? indexes_[row] : -1;
}

QString ListBox::caption(int row) const {
    return rows_->index(row).data().toString();
}

int ListBox::rowOf(int index) const {
    if (!filtered_)
        return index;
    const auto it = std::lower_bound(indexes_.begin(), indexes_.end(), index);
    // With indexes {2, 5, 9}, item 5 gives row 1 and item 4, not shown, gives -1.
    return it != indexes_.end() && *it == index ? static_cast<int>(it - indexes_.begin()) : -1;
}

int ListBox::currentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListBox::fill(const QStringList& captions, const QStringList& descriptions) {
    rows_->replace(captions, descriptions);
    // Every refill starts with nothing selected.
    selectionModel()->clear();
}

int ListBox::selectedIndex() const {
    const QModelIndex current = currentIndex();
    // A current row that is not selected, as after clearSelection, counts as no selection.
    return current.isValid() && selectionModel()->isSelected(current) ? itemIndex(current.row())
                                                                      : -1;
}

void ListBox::selectIndex(int index) {
    const int row = rowOf(index);
    if (row < 0 || row >= count()) {
        // An item not shown clears the selection but leaves the current row in place.
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(rows_->index(row), QItemSelectionModel::ClearAndSelect);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, so the selection already holds the clicked row when userClicked
    // is sent; a click on empty space sends nothing.
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit userClicked();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit userDoubleClicked();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListView::keyPressEvent(event);
    // Only a key that moves the current row counts as a click; keyPressed follows for every key,
    // handled or not.
    if (currentRow() != before && currentRow() >= 0)
        emit userClicked();
    emit keyPressed(event->key());
}

} // namespace toolkit

#include "moc_listbox.cpp"

#pragma once

#include <QListView>
#include <functional>
#include <vector>

namespace toolkit {

class ListRows;

// A list box whose items the owner draws. Its click is the user's only:
// a click comes after the user changed the selection (mouse or arrow keys),
// never after the program selected an item. The rows are a model's, not
// widget items: thousands of them are replaced at each keystroke of a search.
class ListBox : public QListView {
    Q_OBJECT
public:
    // Draws item `index` into `rect`; `selected` tells the background state.
    using DrawItem =
        std::function<void(QPainter& painter, int index, const QRect& rect, bool selected)>;

    explicit ListBox(QWidget* parent = nullptr);

    void setItemHeight(int height);
    int itemHeight() const { return itemHeight_; }
    void setDrawItem(DrawItem draw);
    const DrawItem& drawItem() const { return draw_; }

    // The selected item's index, -1 when none is selected.
    int selectedIndex() const;
    // Selects item `index` from the program (raises no click); an item not
    // shown leaves none selected.
    void selectIndex(int index);

    // Replaces all items; leaves none selected. A screen reader reads each
    // item's caption and, where given, its description (what the owner's
    // drawing shows beside the caption).
    void setCaptions(const QStringList& captions, const QStringList& descriptions = {});
    // Shows only some items: those at `indexes` (ascending) of a longer list,
    // with their captions and descriptions. Indexes stay those of the whole
    // list: the selected index, selectIndex and the drawing speak of the item,
    // not of the row.
    void setShownCaptions(const QStringList& captions, std::vector<int> indexes,
                          const QStringList& descriptions = {});
    // Whether only some items are shown.
    bool isFiltered() const { return filtered_; }
    // The number of rows shown, and the item and the caption shown in `row`.
    int count() const;
    int itemIndex(int row) const;
    QString caption(int row) const;

signals:
    void userClicked();
    void userDoubleClicked();
    void keyPressed(int key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(const QStringList& captions, const QStringList& descriptions);
    int rowOf(int index) const;
    int currentRow() const;

    int itemHeight_ = 19;
    DrawItem draw_;
    ListRows* rows_;
    bool filtered_ = false;
    std::vector<int> indexes_; // the item of each row while filtered
};

} // namespace toolkit

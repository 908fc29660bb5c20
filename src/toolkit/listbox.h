#pragma once

#include <QListWidget>
#include <functional>

namespace toolkit {

// A list box whose items the owner draws. Its click is the user's only:
// a click comes after the user changed the selection (mouse or arrow keys),
// never after the program selected an item.
class ListBox : public QListWidget {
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
    // Selects item `index` from the program (raises no click).
    void selectIndex(int index);

    // Replaces all items; leaves none selected.
    void setCaptions(const QStringList& captions);

signals:
    void userClicked();
    void userDoubleClicked();
    void keyPressed(int key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int itemHeight_ = 19;
    DrawItem draw_;
};

} // namespace toolkit

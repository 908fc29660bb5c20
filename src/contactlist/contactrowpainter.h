#pragma once

class QPainter;
class QRect;
class TReopenFilerX;
namespace toolkit {
class ListBox;
}

// Draws the rows of the contact list box: a small square in the colour of the
// list shown, the entry's caption, and a silver line under the row.
class ContactRowPainter {
public:
    explicit ContactRowPainter(const TReopenFilerX& list) : list_(&list) {}

    // Makes `box` draw its rows from `list`, which must outlive the box's drawing.
    static void install(toolkit::ListBox& box, const TReopenFilerX& list);

    // Draws entry `index` into `rect`, on the painter's brush and in its pen.
    void drawRow(QPainter& painter, int index, const QRect& rect) const;

private:
    const TReopenFilerX* list_;
};

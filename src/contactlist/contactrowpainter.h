#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QPainter;
class QRect;
class TReopenFilerX;
namespace toolkit {
class ListBox;
}

// The line a row shows under the caption while a search is shown: where the
// contact matched, with the matched words marked (start and length in `text`).
struct RowDetail {
    QString text;
    QList<QPair<int, int>> marks;
};

// Draws the rows of the contact list box: a small square in the colour of the
// list shown, the entry's caption, a detail line when there is one, and a
// silver line under the row.
class ContactRowPainter {
public:
    // The detail line of entry `index`; empty for none.
    using Details = std::function<RowDetail(int index)>;

    explicit ContactRowPainter(const TReopenFilerX& list, Details details = {})
        : list_(&list), details_(std::move(details)) {}

    // Makes `box` draw its rows from `list`, which must outlive the box's drawing.
    static void install(toolkit::ListBox& box, const TReopenFilerX& list, Details details = {});

    // Draws entry `index` into `rect`, on the painter's brush and in its pen.
    void drawRow(QPainter& painter, int index, const QRect& rect) const;

    // The pixel height of a row with its detail line.
    static constexpr int kDetailedHeight = 36;

private:
    void drawDetail(QPainter& painter, const RowDetail& detail, const QRect& rect) const;

    const TReopenFilerX* list_;
    Details details_;
};

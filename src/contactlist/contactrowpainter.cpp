#include "contactrowpainter.h"

#include "reopenfilerx.h"
#include "toolkit/listbox.h"

#include <QPainter>

void ContactRowPainter::install(toolkit::ListBox& box, const TReopenFilerX& list) {
    box.setDrawItem([row = ContactRowPainter(list)](QPainter& painter, int index, const QRect& rect,
                                                    bool) { row.drawRow(painter, index, rect); });
}

void ContactRowPainter::drawRow(QPainter& painter, int index, const QRect& rect) const {
    painter.fillRect(rect, painter.brush());
    const QBrush remembered = painter.brush();
    // Sky blue for all contacts, amber for the favourites, money green for the
    // family; the other contacts get no marker.
    static const QColor markers[] = {QColor(166, 202, 240), QColor(255, 192, 0),
                                     QColor(192, 220, 192)};
    const int L = list_->ListeNummer;
    const QBrush marker = L >= 0 && L <= 2 ? QBrush(markers[L]) : remembered;
    painter.fillRect(QRect(rect.left() + 2, rect.top() + 5, 10, 10), marker);
    painter.setBrush(remembered);
    const QRect textRect(rect.left() + 14, rect.top() + 1, rect.width() - 14, rect.height() - 1);
    // The row shows a few dozen characters; a hand-edited caption may be
    // megabytes long and would stall every repaint if laid out whole.
    constexpr int kDrawnCharacters = 500;
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     list_->GetCaption(index).left(kDrawnCharacters));
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

#include "contactrowpainter.h"

#include "reopenfilerx.h"
#include "toolkit/listbox.h"

#include <QPainter>

namespace {

// The row shows a few dozen characters; a hand-edited caption may be
// megabytes long and would stall every repaint if laid out whole.
constexpr int kDrawnCharacters = 500;

} // namespace

void ContactRowPainter::install(toolkit::ListBox& box, const TReopenFilerX& list, Details details) {
    box.setDrawItem([row = ContactRowPainter(list, std::move(details))](
                        QPainter& painter, int index, const QRect& rect, bool) {
        row.drawRow(painter, index, rect);
    });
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
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     list_->GetCaption(index).left(kDrawnCharacters));
    if (details_ && rect.height() >= kDetailedHeight) {
        const RowDetail detail = details_(index);
        if (!detail.text.isEmpty())
            drawDetail(painter, detail, textRect.adjusted(0, 17, -2, 0));
    }
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

// The detail in a smaller font, the marked words in bold, cut at the row's end.
void ContactRowPainter::drawDetail(QPainter& painter, const RowDetail& detail,
                                   const QRect& rect) const {
    painter.save();
    painter.setClipRect(rect);
    QFont plain = painter.font();
    plain.setPixelSize(11);
    QFont bold = plain;
    bold.setBold(true);
    const QString text = detail.text.left(kDrawnCharacters);
    int x = rect.left();
    int at = 0;
    auto draw = [&](int from, int to, const QFont& font) {
        if (to <= from || x >= rect.right())
            return;
        painter.setFont(font);
        const QString piece = text.mid(from, to - from);
        painter.drawText(QPoint(x, rect.top() + QFontMetrics(font).ascent()), piece);
        x += QFontMetrics(font).horizontalAdvance(piece);
    };
    for (const auto& [start, length] : detail.marks) {
        if (start < at || start >= text.size())
            continue;
        draw(at, start, plain);
        draw(start, qMin<int>(start + length, text.size()), bold);
        at = start + length;
    }
    draw(at, static_cast<int>(text.size()), plain);
    painter.restore();
}

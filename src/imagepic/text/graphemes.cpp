/*
 * Splits a text at the grapheme boundaries Qt finds, appending each stretch between two boundaries
 * as one piece; an empty text gives an empty list.
 */
#include "graphemes.h"

#include <QTextBoundaryFinder>

QStringList graphemes(const QString& text) {
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end <= start) // no further boundary: the rest is one piece
            end = text.size();
        pieces.append(text.mid(start, end - start));
        start = end;
    }
    return pieces;
}

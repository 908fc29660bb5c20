/*
 * Declares the text-line test slots; each slot with a _data twin is driven by its rows, and the
 * last runs without rows.
 */
#pragma once

#include <QObject>

class TextLinesTest : public QObject {
    Q_OBJECT
private slots:
    void lineGrid_data();
    void lineGrid();
    void extraTextAfterItsLine_data();
    void extraTextAfterItsLine();
    void singleRow_data();
    void singleRow();
    void objectRect_data();
    void objectRect();
    void keptAdvanceFollowsFontAndText();
};

#pragma once

#include <QLabel>

// The heading above a card field. A click, or Space or Enter while it has the
// focus, is reported; whether it rewrites the heading is the card's decision.
class HeadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadingLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once

#include <QToolButton>

// A flat 32×32 button beside a card field that shows one picture of the icon
// list, or none (index -1). It only marks the field: a click is reported and
// nothing else happens.
class FieldIcon : public QToolButton {
    Q_OBJECT
public:
    explicit FieldIcon(QWidget* parent = nullptr);

    int pictureIndex() const { return pictureIndex_; }
    void setPictureIndex(int index);

private:
    int pictureIndex_ = -1;
};

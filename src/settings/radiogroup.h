#pragma once

#include <QGroupBox>

class QButtonGroup;

// A captioned group of radio buttons chosen by item index, where -1 means that
// no item is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);

signals:
    // The user chose an item.
    void clicked(int index);

private:
    QButtonGroup* buttons_;
};

#pragma once

#include "dialogframe.h"

class QPushButton;

namespace info {

// The information dialog "Information" with its one "OK" button.
class Tinfform : public DialogFrame {
    Q_OBJECT
public:
    explicit Tinfform(QWidget* parent = nullptr);

    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace info

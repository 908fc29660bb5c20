#pragma once

#include "dialogframe.h"

class QPushButton;

namespace info {

// The information dialog "Information" with its one "OK" button.
class Tinfform : public DialogFrame {
    Q_OBJECT
public:
    explicit Tinfform(QWidget* parent = nullptr);
    // The one instance of the run; made on first use when the program has none yet.
    static Tinfform& instance();

    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static Tinfform* current_;
};

} // namespace info

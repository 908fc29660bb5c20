#pragma once

#include "dialogframe.h"

class QCheckBox;
class QPushButton;

namespace info {

// The question dialog "Spørgsmål": "Ja" gives 1, "Nej", Esc and the close box 2.
// The caller sets "Slet til papirkurv" before each showing.
class Tspform : public DialogFrame {
    Q_OBJECT
public:
    enum Result { Ja = 1, Nej = 2 };

    explicit Tspform(QWidget* parent = nullptr);

    QCheckBox* alleCheck;
    QPushButton* annullerButton;
    QPushButton* BitBtn1;

    void reject() override;
    // True when the last showing ended by the close box or Esc, not a button.
    bool closedUnanswered() const { return closedUnanswered_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool closedUnanswered_ = false;
};

} // namespace info

#pragma once

#include <QDialog>

class QLabel;

namespace info {

// What the two small dialogs share: a fixed outer width of 339 pixels, a
// label that wraps within it, a height of label + 80 pixels (the title bar,
// margins and the button row), the label's text size switching between 8
// points at rest and 10 points while shown, and placement on top of and centred
// on the program's main window.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    static constexpr int kOuterWidth = 339;
    // The frame a Windows dialog adds around its client area.
    static constexpr int kFrameWidth = 16;
    static constexpr int kFrameHeight = 39;
    static constexpr int kClientWidth = kOuterWidth - kFrameWidth;
    static constexpr int kButtonRowHeight = 31;

    // The height the dialog would have on Windows, title bar included.
    int outerHeight() const { return height() + kFrameHeight; }
    QLabel* textLabel() const { return label_; }

    void insertTekst(const QString& tekst);

protected:
    DialogFrame(const QString& caption, int pointSize, int labelMargin, QWidget* parent);
    // Sizes the dialog to its text; `extra` pixels for rows between label and buttons.
    void fitToText(int extra);
    void resetValues();
    QWidget* buttonRow() const { return buttonRow_; }
    void placeOverMainWindow();
    // Every close, whatever the way, leaves the dialog empty for the next use.
    void done(int result) override;

private:
    QLabel* label_;
    QWidget* buttonRow_;
    int labelMargin_;
};

} // namespace info

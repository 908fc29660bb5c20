/*
 * Builds the shared frame of the two small dialogs: a wrapping plain-text label above a button row
 * with a question icon in each corner. The height comes from the label's wrapped height, and the
 * dialog is centred over its parent's window. Subclasses call fitToText and placeOverMainWindow as
 * they show, and done returns the label to its empty 8-point rest state.
 */
#include "dialogframe.h"

#include "toolkit/icons.h"
#include "toolkit/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace info {
namespace {

// The icon label is owned by `parent`, 8 pixels from its top at column `x`.
QLabel* decoration(QWidget* parent, int x) {
    auto* image = new QLabel(parent);
    image->setPixmap(toolkit::icon(toolkit::Icon::Question).pixmap(16, 16));
    image->setGeometry(x, 8, 16, 16);
    return image;
}

} // namespace

DialogFrame::DialogFrame(const QString& caption, int pointSize, int labelMargin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      label_(new QLabel(this)), buttonRow_(new QWidget(this)), labelMargin_(labelMargin) {
    setWindowTitle(caption);
    setModal(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(pointSize);
    setFont(f);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
    decoration(buttonRow_, 8);
    // Puts the right icon 8 pixels from the right edge, mirroring the left one.
    decoration(buttonRow_, kClientWidth - 8 - 16);
    resetValues();
}

void DialogFrame::insertTekst(const QString& tekst) {
    label_->setText(toolkit::withLineBreaks(tekst));
}

void DialogFrame::resetValues() {
    label_->clear();
    QFont f = label_->font();
    f.setPointSize(8);
    label_->setFont(f);
}

void DialogFrame::fitToText(int extra) {
    QFont f = label_->font();
    f.setPointSize(10);
    label_->setFont(f);
    const int labelWidth = kClientWidth - 2 * labelMargin_;
    // An empty label still takes one line, as a label at rest does.
    const int labelHeight = label_->text().isEmpty() ? label_->fontMetrics().height()
                                                     : label_->heightForWidth(labelWidth);
    // Example: a 50-pixel label with extra 0 gives 50 + 80 - 39 = 91 client pixels, so outerHeight
    // is 130, the label plus 80.
    const int clientHeight = labelHeight + 80 - kFrameHeight + extra;
    label_->setGeometry(labelMargin_, 0, labelWidth, labelHeight);
    // The label starts at y 0 and the button row sits at the bottom, so the `extra` pixels lie
    // between them.
    buttonRow_->setGeometry(0, clientHeight - kButtonRowHeight, kClientWidth, kButtonRowHeight);
    setFixedSize(kClientWidth, clientHeight);
}

void DialogFrame::placeOverMainWindow() {
    // Without a parent the dialog centres on the primary screen's available area.
    QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area =
        anchor ? anchor->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void DialogFrame::done(int result) {
    QDialog::done(result);
    // Runs after QDialog::done, so the label is emptied only once the dialog has closed.
    resetValues();
}

} // namespace info

#include "moc_dialogframe.cpp"

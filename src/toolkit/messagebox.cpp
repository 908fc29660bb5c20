#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace toolkit {

QString withLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void showStandardMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), withLineBreaks(text));
}

void showErrorBox(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), withLineBreaks(text));
}

} // namespace toolkit

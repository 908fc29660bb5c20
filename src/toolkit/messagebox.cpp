/*
 * Shows information and error boxes titled with the program title, after turning the text's '\r'
 * and "\r\n" breaks into '\n'.
 */
#include "messagebox.h"

#include "application.h"

#include <QApplication>
#include <QMessageBox>

namespace toolkit {

QString withLineBreaks(QString text) {
    // Pairs go first; otherwise "\r\n" would become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void showStandardMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, programTitle(), withLineBreaks(text));
}

void showErrorBox(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, programTitle(), withLineBreaks(text));
}

} // namespace toolkit

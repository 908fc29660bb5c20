#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Texts use '\r' for a line break; widgets want '\n'.
QString withLineBreaks(QString text);

// The toolkit's standard information box with one OK button.
void showStandardMessage(QWidget* parent, const QString& text);

// The toolkit's error box.
void showErrorBox(QWidget* parent, const QString& text);

} // namespace toolkit

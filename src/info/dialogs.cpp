#include "dialogs.h"

#include "infform.h"
#include "spform.h"

#include <QCheckBox>

namespace info {

bool ask(const QString& question, bool* alleCheck) {
    Tspform& dialog = Tspform::instance();
    dialog.alleCheck->setVisible(alleCheck != nullptr);
    dialog.insertTekst(question);
    const bool yes = dialog.exec() == Tspform::Ja;
    if (alleCheck)
        *alleCheck = dialog.alleCheck->isChecked();
    return yes;
}

Answer askOrClose(const QString& question) {
    if (ask(question))
        return Answer::Ja;
    return Tspform::instance().closedUnanswered() ? Answer::Lukket : Answer::Nej;
}

void inform(const QString& message) {
    Tinfform& dialog = Tinfform::instance();
    dialog.insertTekst(message);
    dialog.exec();
}

} // namespace info

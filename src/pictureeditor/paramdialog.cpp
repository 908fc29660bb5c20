/*
 * Gives the default parameter question: a modal dialog with the caller's rows on a settings form
 * and OK and Annuller buttons, returning true only on OK.
 */
#include "paramdialog.h"

#include "settingsform.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace pictureeditor {

ParamQuestion& askParams() {
    // Built on the first call and kept, so a test that assigns through the returned reference
    // replaces it for every later caller.
    static ParamQuestion ask = [](QWidget* parent, const QString& title,
                                  const std::function<void(SettingsForm&)>& fill) {
        QDialog dialog(parent);
        dialog.setWindowTitle(title);
        auto* form = new SettingsForm(&dialog);
        fill(*form);
        form->refresh();
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* l = new QVBoxLayout(&dialog);
        l->addWidget(form);
        l->addWidget(buttons);
        return dialog.exec() == QDialog::Accepted;
    };
    return ask;
}

} // namespace pictureeditor

/*
 * Shows the editor's real modal dialogs: Qt's open and save file dialogs with one picture filter,
 * a dialog that holds a SettingsForm above OK and Annuller buttons, and Qt's colour dialog.
 * askParams lets the caller's `fill` put its rows on the form, refreshes the form, lays it out and
 * blocks in exec() until the user closes the dialog.
 */
#include "editordialogs.h"

#include "settingsform.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace pictureeditor {

QString ModalEditorDialogs::askFileName(QWidget* parent, bool save) {
    // Opening and saving use this same filter list, so both dialogs offer the same three file
    // types.
    const QString filter =
        QStringLiteral("Alle billeder (*.jpg *.bmp *.ico);;JPEG (*.jpg);;Bitmap (*.bmp);;Ikon "
                       "(*.ico)");
    return save ? QFileDialog::getSaveFileName(parent, QStringLiteral("Gem billede som"), QString(),
                                               filter)
                : QFileDialog::getOpenFileName(parent, QStringLiteral("Åbn billede"), QString(),
                                               filter);
}

bool ModalEditorDialogs::askParams(QWidget* parent, const QString& title,
                                   const std::function<void(SettingsForm&)>& fill) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    // The form's Qt parent is the dialog, which lives on the stack, so the form is deleted when
    // askParams returns.
    auto* form = new SettingsForm(*this, &dialog);
    fill(*form);
    // refresh runs only after `fill` has put every row on the form.
    form->refresh();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuller"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* l = new QVBoxLayout(&dialog);
    l->addWidget(form);
    l->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<TColor> ModalEditorDialogs::askColour(TColor initial, const QString& title) {
    // The dialog has no parent; an invalid colour is what QColorDialog returns when the user
    // cancels.
    const QColor c = QColorDialog::getColor(QColor::fromRgb(toQRgb(initial)), nullptr, title);
    if (!c.isValid())
        return std::nullopt;
    return fromQRgb(c.rgb());
}

} // namespace pictureeditor

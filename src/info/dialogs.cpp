/*
 * Supplies the program's modal questions and messages through two dialogs, each made either as a
 * child of `parent` by makeWindows or lazily without a parent and then owned here. The QPointer
 * members turn null when a parented dialog is destroyed along with its parent, so the accessors
 * then make an owned replacement.
 */
#include "dialogs.h"

#include "infform.h"
#include "spform.h"

#include <QCheckBox>

namespace info {

ModalDialogs::ModalDialogs() = default;
ModalDialogs::~ModalDialogs() = default;

void ModalDialogs::makeWindows(QWidget* parent) {
    information_ = new Tinfform(parent);
    question_ = new Tspform(parent);
}

Tspform& ModalDialogs::questionDialog() {
    if (!question_) {
        ownQuestion_ = std::make_unique<Tspform>();
        question_ = ownQuestion_.get();
    }
    return *question_;
}

Tinfform& ModalDialogs::informationDialog() {
    if (!information_) {
        ownInformation_ = std::make_unique<Tinfform>();
        information_ = ownInformation_.get();
    }
    return *information_;
}

bool ModalDialogs::ask(const QString& question, bool* alleCheck) {
    Tspform& dialog = questionDialog();
    dialog.alleCheck->setVisible(alleCheck != nullptr);
    // Without alleCheck the box is hidden and unticked, so no earlier state carries over into this
    // question.
    dialog.alleCheck->setChecked(alleCheck && *alleCheck);
    dialog.insertTekst(question);
    const bool yes = dialog.exec() == Tspform::Ja;
    if (alleCheck)
        *alleCheck = dialog.alleCheck->isChecked();
    return yes;
}

Answer ModalDialogs::askOrClose(const QString& question) {
    if (ask(question))
        return Answer::Ja;
    // A "no" becomes Lukket only when the dialog reports it was closed without an answer.
    return questionDialog().closedUnanswered() ? Answer::Lukket : Answer::Nej;
}

void ModalDialogs::inform(const QString& message) {
    Tinfform& dialog = informationDialog();
    dialog.insertTekst(message);
    dialog.exec();
}

} // namespace info

/*
 * Builds every window the accessibility tests walk, each made the way the program makes it. The
 * constructor enters three contacts through the main window's controls and prepares two import
 * rows. windows() returns factories that create a window only when called, so each call makes a
 * new one. keep() adds the window to owned_ for deletion by the destructor and shows it. The main
 * form and the card stay owned by main and its card area.
 */
#include "windowset.h"

#include "app/cardwindows.h"
#include "app/contactpanel.h"
#include "app/importpreview.h"
#include "app/listcommands.h"
#include "info/infform.h"
#include "info/infoform.h"
#include "info/spform.h"
#include "picture/bilform.h"
#include "pictureeditor/pictureeditor.h"
#include "settings/optform.h"
#include "toolkit/action.h"

#include <QCheckBox>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The trailing slash is appended so that the path ends with a separator.
const QString kProgram = QStringLiteral(ZK_SHIPPED_PROGRAM "/");

// An unexposed window only logs a warning naming its class, so the caller still goes on to walk
// it.
QWidget* shown(QWidget* w) {
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("window %s not exposed", w->metaObject()->className());
    return w;
}

} // namespace

// For each name in kListNames: type it, tick favoritCheck only for the first and familieCheck only
// for the second, then insert. updateActions runs the update handlers so insertKontakt's state
// reflects the typed name before trigger(). answerNext(1) queues answer 1 for a scripted dialog
// the insert may show.
WindowSet::WindowSet() {
    for (const QString& name : kListNames) {
        main.typeName(name);
        main.form->panel->favoritCheck->setChecked(name == kListNames[0]);
        main.form->panel->familieCheck->setChecked(name == kListNames[1]);
        main.updateActions();
        main.dialogs.answerNext(1);
        main.form->commands->insertKontakt->trigger();
    }
    rows_.resize(2);
    rows_[0].file = rows_[1].file = QStringLiteral("/tmp/kontakter.vcf");
    rows_[0].line = 1;
    rows_[1].line = 12;
    rows_[0].cardName = QStringLiteral("Dorte");
    rows_[1].cardName = QStringLiteral("Anna");
    rows_[1].exists = true;
    rows_[1].freeName = QStringLiteral("Anna (2)");
}

// Deletes only windows handed to keep(). Members are destroyed after this body in reverse order,
// so these windows go before editorDialogs_ and main, whose dialogs the picture editor was given.
WindowSet::~WindowSet() {
    qDeleteAll(owned_);
}

QWidget* WindowSet::keep(QWidget* window) {
    owned_ << window;
    return shown(window);
}

// The lambdas capture this, so the set must outlive every call to make.
QList<WindowSet::Window> WindowSet::windows() {
    return {
        {"hovedvindue", [this] { return main.form.get(); }},
        {"kort",
         [this]() -> QWidget* {
             // The card is not passed to keep(): it stays with the card area, and activeCard()
             // returns it.
             main.doubleClickItem(0);
             return main.form->cardWindows->activeCard();
         }},
        {"billedvalg", [this] { return keep(new TBilForm(kProgram, main.dialogs)); }},
        {"billedbehandling",
         [this] {
             // A 40×30 white picture to edit. editorDialogs_ answers none of the editor's
             // questions, so no dialog waits for input.
             QImage picture(40, 30, QImage::Format_RGB32);
             picture.fill(Qt::white);
             return keep(new pictureeditor::PictureEditor(picture, main.dialogs, editorDialogs_));
         }},
        {"indstillinger", [this] { return keep(new Toptform(*main.form)); }},
        {"hjælp",
         [this] {
             return keep(new info::Tinfoform(kProgram, main.folders.OptMappe, main.dialogs));
         }},
        {"import", [this] { return keep(new ImportPreview(rows_, nullptr)); }},
        {"spørgsmål",
         [this] {
             auto* question = new info::Tspform;
             question->insertTekst(QStringLiteral("Skal kontakten gemmes?"));
             return keep(question);
         }},
        {"information",
         [this] {
             auto* message = new info::Tinfform;
             message->insertTekst(QStringLiteral("Kontakten er gemt."));
             return keep(message);
         }},
    };
}

/*
 * Builds the "Rediger" menu: undo and redo, the clipboard commands, delete and the marking
 * commands. Whether a command is enabled comes from its onUpdate callback; the undo and redo
 * callbacks first settle the history, so a change made since the last command counts as a step
 * before the captions are read. When nothing is marked, Esc closes the editor through
 * `finish(false)`.
 */
#include "editormenus.h"
#include "editorundo.h"
#include "imagepic/imagepic.h"
#include "toolkit/action.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <memory>

namespace pictureeditor {
namespace {

// Delete removes the focus area like "Klip" without touching the clipboard.
void deleteFocusArea(TImagePic& pic) {
    // pic.Cut puts the marking on the clipboard, so every format now there is copied into `kept`
    // first and put back afterwards.
    QClipboard* cb = QGuiApplication::clipboard();
    auto kept = std::make_unique<QMimeData>();
    if (const QMimeData* now = cb->mimeData())
        for (const QString& format : now->formats())
            kept->setData(format, now->data(format));
    // An empty clipboard is cleared after the cut instead of receiving an empty QMimeData, so it
    // ends as empty as it began; otherwise release hands `kept` to the clipboard.
    const bool hadData = !kept->formats().isEmpty();
    pic.Cut();
    if (hadData)
        cb->setMimeData(kept.release());
    else
        cb->clear();
}

// Strips a leading "Annuller " from the redo caption, so a step captioned "Annuller flyt" appears
// as "Gendan: flyt" rather than repeating the word.
QString withoutAnnuller(const QString& caption) {
    static const QString prefix = QStringLiteral("Annuller ");
    return caption.startsWith(prefix) ? caption.mid(prefix.size()) : caption;
}

} // namespace

void addEditMenu(const EditorContext& c, const std::function<void(bool ok)>& finish) {
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("&Rediger"));
    TImagePic& pic = c.pic;
    EditorUndo& history = c.undo;

    auto* undo = c.command(m, "aFortryd", QStringLiteral("Fortryd"),
                           QStringLiteral("Fortryd den sidste ændring: Ctrl+Z"),
                           QKeySequence(Qt::CTRL | Qt::Key_Z), [&history] { history.undo(); });
    // The callback's return value enables the command: undo only while the history can undo, with
    // that step's caption in the menu text.
    undo->onUpdate([undo, &history] {
        // Idle after input: whatever changed the picture last is a step now.
        history.settle();
        undo->setText(history.canUndo() ? QStringLiteral("Fortryd: ") + history.undoCaption()
                                        : QStringLiteral("Fortryd"));
        return history.canUndo();
    });
    auto* redo = c.command(m, "aGendan", QStringLiteral("Gendan"),
                           QStringLiteral("Gendan det fortrudte: Ctrl+Y"),
                           QKeySequence(Qt::CTRL | Qt::Key_Y), [&history] { history.redo(); });
    redo->onUpdate([redo, &history] {
        // Redo settles too, since either callback may run first.
        history.settle();
        redo->setText(history.canRedo()
                          ? QStringLiteral("Gendan: ") + withoutAnnuller(history.redoCaption())
                          : QStringLiteral("Gendan"));
        return history.canRedo();
    });
    m->addSeparator();
    c.command(m, "aKlip", QStringLiteral("Klip"),
              QStringLiteral("Flyt det markerede til udklipsholderen: Ctrl+X"),
              QKeySequence(Qt::CTRL | Qt::Key_X), [&pic] { pic.Cut(); });
    c.command(m, "aKopier", QStringLiteral("Kopiér"),
              QStringLiteral("Kopiér det markerede (eller hele billedet): Ctrl+C"),
              QKeySequence(Qt::CTRL | Qt::Key_C), [&pic] { pic.Copy(); });
    // Both paste commands go through this lambda, which sets the flag before every paste, so the
    // flag from the previous paste never carries over.
    const auto paste = [&pic](bool toFocus) {
        pic.SetPasteToFocus(toFocus);
        pic.Paste(false);
    };
    auto* aPaste = c.command(m, "aIndsaet", QStringLiteral("Sæt ind"),
                             QStringLiteral("Sæt billedet fra udklipsholderen ind: Ctrl+V"),
                             QKeySequence(Qt::CTRL | Qt::Key_V), [paste] { paste(false); });
    auto* aPasteFocus = c.command(
        m, "aIndsaetFokus", QStringLiteral("Sæt ind i markeringen"),
        QStringLiteral("Sæt billedet fra udklipsholderen ind, tilpasset markeringen: Ctrl+Shift+V"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [paste] { paste(true); });
    auto* aNew = c.command(m, "aNytFraUdklip", QStringLiteral("Nyt billede fra udklipsholderen"),
                           QStringLiteral("Erstat billedet med udklipsholderens billede"),
                           QKeySequence(), [&pic] { pic.LoadFromCB(); });
    // The three commands that read the clipboard's picture are enabled only while it holds a
    // bitmap.
    for (auto* a : {aPaste, aPasteFocus, aNew})
        a->onUpdate([&pic] { return pic.CBHasBitmap(); });
    auto* del = c.command(m, "aSlet", QStringLiteral("Slet markeringen"),
                          QStringLiteral("Udfyld det markerede med papirfarven: Delete"),
                          QKeySequence(Qt::Key_Delete), [&pic] { deleteFocusArea(pic); });
    // Delete is enabled only while something is marked.
    del->onUpdate([&pic] { return pic.Selected(); });
    m->addSeparator();
    c.command(m, "aVaelgAlt", QStringLiteral("Markér alt"),
              QStringLiteral("Markér hele billedet: Ctrl+A"), QKeySequence(Qt::CTRL | Qt::Key_A),
              [&pic] { pic.SelectAll(); });
    c.command(m, "aFjernMarkering", QStringLiteral("Fjern markeringen"),
              QStringLiteral("Fjern markeringen: Esc"), QKeySequence(Qt::Key_Escape),
              [&pic, finish] {
                  // Without a marking, Esc leaves the editor as "Annuller" does.
                  if (pic.Selected())
                      pic.FjernFocus();
                  else
                      finish(false);
              });
}

} // namespace pictureeditor

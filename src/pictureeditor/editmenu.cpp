#include "editormenus.h"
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
    QClipboard* cb = QGuiApplication::clipboard();
    auto kept = std::make_unique<QMimeData>();
    if (const QMimeData* now = cb->mimeData())
        for (const QString& format : now->formats())
            kept->setData(format, now->data(format));
    const bool hadData = !kept->formats().isEmpty();
    pic.Cut();
    if (hadData)
        cb->setMimeData(kept.release());
    else
        cb->clear();
}

QString withoutAnnuller(const QString& caption) {
    static const QString prefix = QStringLiteral("Annuller ");
    return caption.startsWith(prefix) ? caption.mid(prefix.size()) : caption;
}

} // namespace

void addEditMenu(const EditorContext& c) {
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("&Rediger"));
    TImagePic& pic = c.pic;
    // What the last undo took back, for the redo caption.
    auto undone = std::make_shared<QString>();

    auto* undo = c.command(m, "aFortryd", QStringLiteral("Fortryd"),
                           QStringLiteral("Fortryd den sidste ændring: Ctrl+Z"),
                           QKeySequence(Qt::CTRL | Qt::Key_Z), [&pic, undone] {
                               *undone = pic.InfoString();
                               pic.Undo();
                           });
    undo->onUpdate([undo, &pic] {
        undo->setText(pic.CanUndo() ? QStringLiteral("Fortryd: ") + pic.InfoString()
                                    : QStringLiteral("Fortryd"));
        return pic.CanUndo();
    });
    auto* redo = c.command(m, "aGendan", QStringLiteral("Gendan"),
                           QStringLiteral("Gendan det fortrudte: Ctrl+Y"),
                           QKeySequence(Qt::CTRL | Qt::Key_Y), [&pic] { pic.Redo(); });
    // With one level each, a redo after a new change would throw that change
    // away: it is offered only until something new is done.
    redo->onUpdate([redo, &pic, undone] {
        const bool can = pic.CanRedo() && !pic.CanUndo();
        redo->setText(can && !undone->isEmpty()
                          ? QStringLiteral("Gendan: ") + withoutAnnuller(*undone)
                          : QStringLiteral("Gendan"));
        return can;
    });
    m->addSeparator();
    c.command(m, "aKlip", QStringLiteral("Klip"),
              QStringLiteral("Flyt det markerede til udklipsholderen: Ctrl+X"),
              QKeySequence(Qt::CTRL | Qt::Key_X), [&pic] { pic.Cut(); });
    c.command(m, "aKopier", QStringLiteral("Kopiér"),
              QStringLiteral("Kopiér det markerede (eller hele billedet): Ctrl+C"),
              QKeySequence(Qt::CTRL | Qt::Key_C), [&pic] { pic.Copy(); });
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
    for (auto* a : {aPaste, aPasteFocus, aNew})
        a->onUpdate([&pic] { return pic.CBHasBitmap(); });
    auto* del = c.command(m, "aSlet", QStringLiteral("Slet markeringen"),
                          QStringLiteral("Udfyld det markerede med papirfarven: Delete"),
                          QKeySequence(Qt::Key_Delete), [&pic] { deleteFocusArea(pic); });
    del->onUpdate([&pic] { return pic.Selected(); });
    m->addSeparator();
    c.command(m, "aVaelgAlt", QStringLiteral("Markér alt"),
              QStringLiteral("Markér hele billedet: Ctrl+A"), QKeySequence(Qt::CTRL | Qt::Key_A),
              [&pic] { pic.SelectAll(); });
    c.command(m, "aFjernMarkering", QStringLiteral("Fjern markeringen"),
              QStringLiteral("Fjern markeringen: Esc"), QKeySequence(Qt::Key_Escape),
              [&pic] { pic.FjernFocus(); });
}

} // namespace pictureeditor

/*
 * Builds the Billede menu of the picture editor: commands for the selection, scaling, mirroring,
 * turning, clearing and starting a new picture, each made through the context's command helper.
 * Scaling and a new picture first ask for their values in a dialog, starting from the values last
 * accepted, which static variables keep between uses. The two selection commands tie their update
 * to whether the component has a selection.
 */
#include "editordialogs.h"
#include "editormenus.h"
#include "imagepic/imagepic.h"
#include "settingsform.h"
#include "toolkit/action.h"

#include <QMainWindow>
#include <QMenuBar>

namespace pictureeditor {
namespace {

// How "Skalér…" gives the new size.
enum class ScaleBy { Bredde, Hojde, Procent };

// `by` holds the index chosen in the dialog's list, so the order of the items offered in scale()
// must match the order of ScaleBy.
struct ScaleParams {
    int by = int(ScaleBy::Procent);
    int value = 50;
};

void scale(const EditorContext& c) {
    static ScaleParams last;
    // The rows write into p while the user edits, so working on a copy leaves `last` as it was
    // when the user picks Annuller.
    ScaleParams p = last;
    const bool ok = c.editorDialogs.askParams(
        c.window, QStringLiteral("Skalér billedet"), [&p](SettingsForm& f) {
            f.choice(
                "by", QStringLiteral("Efter"),
                {QStringLiteral("Ny bredde"), QStringLiteral("Ny højde"),
                 QStringLiteral("Procent")},
                [&p] { return p.by; }, [&p](int v) { p.by = v; });
            // The same range holds for all three ways of scaling, pixels and percent alike.
            f.number(
                "value", QStringLiteral("Værdi"), 1, 20000, [&p] { return p.value; },
                [&p](int v) { p.value = v; });
            f.note(QStringLiteral("Billedet bevarer sine proportioner."));
        });
    if (!ok)
        return;
    // Only accepted values become the next dialog's starting values.
    last = p;
    switch (ScaleBy(p.by)) {
    case ScaleBy::Bredde:
        c.pic.ScaleHeight(p.value); // the height follows the new width
        break;
    case ScaleBy::Hojde:
        c.pic.ScaleWidth(p.value);
        break;
    case ScaleBy::Procent:
        c.pic.ScalePicture(p.value);
        break;
    }
}

void newPicture(const EditorContext& c) {
    // A new picture is 112 by 112 pixels until the user accepts another size.
    static QSize last(112, 112);
    QSize size = last;
    const bool ok = c.editorDialogs.askParams(
        c.window, QStringLiteral("Nyt billede"), [&size](SettingsForm& f) {
            f.number(
                "width", QStringLiteral("Bredde"), 1, 10000, [&size] { return size.width(); },
                [&size](int v) { size.setWidth(v); });
            f.number(
                "height", QStringLiteral("Højde"), 1, 10000, [&size] { return size.height(); },
                [&size](int v) { size.setHeight(v); });
        });
    if (!ok)
        return;
    // As in scale(), the size is kept only after OK.
    last = size;
    // Neither making a new picture nor clearing opens an undo point of its
    // own; in a person's hands both must be undoable.
    c.pic.StartEdit(QStringLiteral("Annuller nyt billede"));
    c.pic.NewBitmap(size.width(), size.height());
}

} // namespace

void addPictureMenu(const EditorContext& c) {
    // The ampersand makes Alt+B open the menu.
    QMenu* m = c.window->menuBar()->addMenu(QStringLiteral("&Billede"));
    TImagePic& pic = c.pic;
    auto* tool =
        c.command(m, "aUdfoerVaerktoej", QStringLiteral("Brug værktøjet på markeringen"),
                  QStringLiteral("Tegn det valgte værktøjs figur i markeringen: Ctrl+R"),
                  QKeySequence(Qt::CTRL | Qt::Key_R), [&pic] { pic.MakeTool(pic.ToolNr(), true); });
    tool->onUpdate([&pic] { return pic.Selected(); });
    auto* crop = c.command(m, "aBeskaer", QStringLiteral("Beskær til markeringen"),
                           QStringLiteral("Behold kun det markerede område: Ctrl+K"),
                           QKeySequence(Qt::CTRL | Qt::Key_K), [&pic] { pic.CutToFocus(); });
    crop->onUpdate([&pic] { return pic.Selected(); });
    // c is a reference parameter, so these lambdas copy the context rather than hold the reference
    // beyond this call.
    c.command(m, "aSkaler", QStringLiteral("Skalér…"),
              QStringLiteral("Gør billedet større eller mindre"), QKeySequence(),
              [c] { scale(c); });
    m->addSeparator();
    c.command(m, "aSpejlVandret", QStringLiteral("Spejlvend vandret"),
              QStringLiteral("Byt venstre og højre (markeringen eller hele billedet)"),
              QKeySequence(), [&pic] { pic.Spejlvend(true, false, false); });
    c.command(m, "aSpejlLodret", QStringLiteral("Spejlvend lodret"),
              QStringLiteral("Byt top og bund (markeringen eller hele billedet)"), QKeySequence(),
              [&pic] { pic.Spejlvend(false, true, false); });
    c.command(m, "aDrejVenstre", QStringLiteral("Drej 90° mod uret"),
              QStringLiteral("Drej billedet en kvart omgang mod uret"), QKeySequence(),
              [&pic] { pic.Drej(1); });
    c.command(m, "aDrej180", QStringLiteral("Drej 180°"),
              QStringLiteral("Vend billedet på hovedet"), QKeySequence(), [&pic] { pic.Drej(2); });
    c.command(m, "aDrejHoejre", QStringLiteral("Drej 90° med uret"),
              QStringLiteral("Drej billedet en kvart omgang med uret"), QKeySequence(),
              [&pic] { pic.Drej(3); });
    m->addSeparator();
    c.command(m, "aRyd", QStringLiteral("Ryd billedet"),
              QStringLiteral("Fyld hele billedet med penselfarven"), QKeySequence(), [&pic] {
                  // Fills the picture with the current brush colour and gives the step its own
                  // undo label.
                  pic.ClearAllWithUndo(pic.BrushColor(), QStringLiteral("Annuller rydning"));
              });
    c.command(m, "aNytBillede", QStringLiteral("Nyt billede…"),
              QStringLiteral("Begynd forfra på et tomt billede"), QKeySequence(),
              [c] { newPicture(c); });
}

} // namespace pictureeditor

/*
 * Checks what the accessibility interfaces of the application's windows report. Each test builds
 * its own WindowSet or editor, looks up a widget's QAccessibleInterface and compares role, Name,
 * Description or selection state with fixed expected strings. The list tests rely on the three
 * contacts the WindowSet fixture provides. The paint-view test changes the tool and the marked
 * area and then reads the description again, so the text has to follow the editor's state.
 */
#include "accessiblewalk.h"
#include "app/contactpanel.h"
#include "imagepic/imagepic.h"
#include "imagepic/imagepicview.h"
#include "pictureeditor/pictureeditor.h"
#include "testprogram.h"
#include "toolkit/listbox.h"
#include "windowset.h"

#include <QAccessible>
#include <QTest>

namespace {

// Searches the direct children in order by their Name text; nullptr makes the caller fail with the
// missing row's name.
QAccessibleInterface* rowNamed(QAccessibleInterface* list, const QString& name) {
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* row = list->child(i); row->text(QAccessible::Name) == name)
            return row;
    return nullptr;
}

} // namespace

// What a screen reader finds in every window: each control named, with a
// role, the contact list's rows as items with their markers, and the paint
// view as a picture that says what is marked.
class AccessibleTreeTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasANameAndARole();
    void theListReadsItsRowsMarkersAndCount();
    void theSelectedRowIsReadAsSelected();
    void thePaintViewIsAPictureThatTellsWhatIsMarked();
};

// WindowSet::make builds each window; accessiblewalk collects its controls and lists the unnamed
// ones. The log gives the counts, and a failure lists each bad control on its own indented line
// under the window name.
void AccessibleTreeTest::everyControlHasANameAndARole() {
    WindowSet set;
    for (const WindowSet::Window& w : set.windows()) {
        QWidget* window = w.make();
        QVERIFY2(window, w.name);
        const QList<accessiblewalk::Control> controls = accessiblewalk::controls(window);
        QVERIFY2(!controls.isEmpty(), w.name);
        const QStringList bad = accessiblewalk::unnamed(controls);
        qInfo("%s: %lld controls, %lld named", w.name, qint64(controls.size()),
              qint64(controls.size() - bad.size()));
        QVERIFY2(bad.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1:\n  %2").arg(QString::fromUtf8(w.name), bad.join("\n  "))));
    }
}

void AccessibleTreeTest::theListReadsItsRowsMarkersAndCount() {
    WindowSet set;
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(set.main.form->panel->Kontaktliste);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QString("Alle kontakter"));
    // The description counts rows, and the fixture holds three contacts.
    QCOMPARE(list->text(QAccessible::Description), QString("3 kontakter"));
    const struct {
        const char* name;
        const char* markers;
    } rows[] = {{"Anna", "Favorit"}, {"Bo", "Familie"}, {"Carl", ""}};
    for (const auto& r : rows) {
        QAccessibleInterface* row = rowNamed(list, r.name);
        QVERIFY2(row, r.name);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->text(QAccessible::Description), QString(r.markers));
    }
}

void AccessibleTreeTest::theSelectedRowIsReadAsSelected() {
    WindowSet set;
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(set.main.form->panel->Kontaktliste);
    // Selecting row 1 and then row 0 shows that the selection moves and the previous row stops
    // reporting it.
    set.main.clickItem(1);
    QVERIFY(list->child(1)->state().selected);
    QVERIFY(!list->child(0)->state().selected);
    set.main.clickItem(0);
    QVERIFY(list->child(0)->state().selected);
    QVERIFY(!list->child(1)->state().selected);
}

void AccessibleTreeTest::thePaintViewIsAPictureThatTellsWhatIsMarked() {
    // The description must report these 40 × 30 dimensions.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ScriptedDialogs dialogs;
    WindowSet::NoEditorDialogs editorDialogs;
    pictureeditor::PictureEditor editor(picture, dialogs, editorDialogs);
    // Tool 1 is the one the expected description names.
    editor.chooseTool(1);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(editor.view());
    QCOMPARE(view->role(), QAccessible::Graphic);
    QCOMPARE(view->text(QAccessible::Name), QString("Billede"));
    QCOMPARE(view->text(QAccessible::Description),
             QString("40 × 30 punkter, intet område markeret, værktøj: Blyant"));
    // The expected size of 20 × 10 is 25 − 5 and 16 − 6, so the call takes two corners of the
    // area.
    editor.pic().NewFocus(5, 6, 25, 16);
    QCOMPARE(
        view->text(QAccessible::Description),
        QString("40 × 30 punkter, markeret område fra 5, 6, 20 × 10 punkter, værktøj: Blyant"));
}

ZK_TEST(AccessibleTreeTest)
#include "tst_accessibletree.moc"

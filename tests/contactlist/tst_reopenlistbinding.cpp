/*
 * Tests ReopenListBinding, which shows a TReopenFilerX in a toolkit::ListBox and turns the user's
 * clicks into the OnListeKlik and OnDblListeKlik signals. ScriptedDialogs answers the binding's
 * message boxes in place of a user. A click on an entry whose folder is missing shows a message
 * and raises nothing.
 */
#include "contactlist/reopenfilerx.h"
#include "contactlist/reopenlistbinding.h"
#include "sandbox.h"
#include "scripteddialogs.h"
#include "testprogram.h"
#include "toolkit/listbox.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

class ReopenListBindingTest : public QObject {
    Q_OBJECT
private slots:
    void fillsBoxWithoutSelection();
    void clickRaisesEventForExistingFolder();
    void missingFolderShowsMessageAndRaisesNothing();

private:
    ScriptedDialogs dialogs;
};

// The binding exists before the inserts, so the box follows later list changes; newest on top puts
// B at index 0, and nothing is selected.
void ReopenListBindingTest::fillsBoxWithoutSelection() {
    Sandbox box;
    TReopenFilerX list;
    list.Itemfile = box.path() + "/kontakter.txt";
    toolkit::ListBox listBox;
    ReopenListBinding binding(&list, &listBox, dialogs);
    list.InsertItem(box.path() + "/A", "A", 0, 0);
    list.InsertItem(box.path() + "/B", "B", 0, 0);
    QCOMPARE(listBox.count(), 2);
    QCOMPARE(listBox.caption(0), QString("B"));
    QCOMPARE(listBox.selectedIndex(), -1);
}

void ReopenListBindingTest::clickRaisesEventForExistingFolder() {
    Sandbox box;
    QDir().mkpath(box.path() + "/Anna");
    TReopenFilerX list;
    list.Itemfile = box.path() + "/kontakter.txt";
    list.InsertItem(box.path() + "/Anna", "Anna", 1, 0);
    toolkit::ListBox listBox;
    ReopenListBinding binding(&list, &listBox, dialogs);
    QSignalSpy click(&binding, &ReopenListBinding::OnListeKlik);
    QSignalSpy dbl(&binding, &ReopenListBinding::OnDblListeKlik);
    listBox.selectIndex(0);
    QCOMPARE(click.count(), 0); // the program's selection is no click
    // OnListeKlik carries caption, path and both flags, and the double click raises OnDblListeKlik
    // without adding a second OnListeKlik.
    binding.OnClickListe();
    binding.OnDblClickListe();
    QCOMPARE(click.count(), 1);
    QCOMPARE(click.first(), (QVariantList{"Anna", box.path() + "/Anna", 1, 0}));
    QCOMPARE(dbl.count(), 1);
}

// Væk is listed but its folder is never made.
void ReopenListBindingTest::missingFolderShowsMessageAndRaisesNothing() {
    Sandbox box;
    TReopenFilerX list;
    list.Itemfile = box.path() + "/kontakter.txt";
    list.InsertItem(box.path() + "/Væk", "Væk", 0, 0);
    toolkit::ListBox listBox;
    ReopenListBinding binding(&list, &listBox, dialogs);
    QSignalSpy click(&binding, &ReopenListBinding::OnListeKlik);
    listBox.selectIndex(0);
    QString shown;
    // The next dialog is scripted, and the text it shows lands in shown.
    dialogs.answerNext(1, false, &shown);
    binding.OnDblClickListe();
    QCOMPARE(shown, QString("Mappen blev ikke fundet.\nSlet eventuelt elementet fra listen."));
    QCOMPARE(click.count(), 0);
    // The missing folder only produces the message; the entry stays in the list.
    QCOMPARE(list.Antal(), 1);
}

ZK_TEST(ReopenListBindingTest)
#include "tst_reopenlistbinding.moc"

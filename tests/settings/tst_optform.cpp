/*
 * Drives the options dialog Toptform against a FakeHost. It covers the controls' values with and
 * without optUnit.txt in the options folder, the caption of the start-up button, and the three
 * hint modes with their effect on tooltips and on the host's hint line. It also covers the style
 * list, enabling and saving, the delete-all buttons, and the rule that Enter presses no button.
 * init empties the options folder before every test function, so each one starts without a file
 * unless it writes one.
 */
#include "dialogdriver.h"
#include "fakehost.h"
#include "sandbox.h"
#include "settings/optform.h"
#include "settings/radiogroup.h"
#include "settings/startupregistration.h"
#include "testprogram.h"
#include "toolkit/styles.h"
#include "toolkit/tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Returns the hint radio button at a position in findChildren order, which these tests use as hint
// items 0, 1 and 2.
QRadioButton* hintItem(Toptform& form, int index) {
    return form.hintBox->findChildren<QRadioButton*>().at(index);
}

} // namespace

class OptFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void withoutFileTheDesignValuesStand();
    void readsTheFileIntoTheControls();
    void startButtonCaptionFollowsTheRegisteredFile_data();
    void startButtonCaptionFollowsTheRegisteredFile();
    void threeLineFileFailsQuietly();
    void hintModesActAtOnce_data();
    void hintModesActAtOnce();
    void noHintItemChosenCountsAsNoHints();
    void designBoxListsTheStylesAndSwitchesTheProgram();
    void everyChangeEnablesSaveAndSavingWritesBothFiles();
    void deleteAllButtonsRunTheMainWindowsActions();
    void enterPressesNoButton();

private:
    QTemporaryDir dir_;
    // What a message shown by mistake said; kept here, as the answer may come late.
    QStringList strayMessages_;
    QString optMappe() const { return dir_.path() + "/Egenskaber/"; }
};

void OptFormTest::init() {
    // Removing and then recreating the folder leaves it empty but present, so the form can write
    // its file there.
    QDir(optMappe()).removeRecursively();
    QDir().mkpath(optMappe());
}

void OptFormTest::withoutFileTheDesignValuesStand() {
    FakeHost host(dir_.path());
    Toptform form(host);
    // Without a file the form shows the design defaults: tray on, minimise off, ask on, hint item
    // 1, and the caption Udfør.
    QVERIFY(form.trayCheck->isChecked());
    QVERIFY(!form.minimerCheck->isChecked());
    QVERIFY(form.askCheck->isChecked());
    QCOMPARE(form.hintBox->itemIndex(), 1);
    QCOMPARE(form.startProgDoButton->text(), QString::fromUtf8("Udfør"));
    QVERIFY(!form.gemButton->isEnabled());
    // Hint item 1 shows tooltips on the host's windows and hides the hint line; the fake starts
    // that line as true, so the form applied the mode on creation.
    QVERIFY(toolkit::tooltipsShown(&host.mainWindow));
    QVERIFY(!host.hintLine);
    QCOMPARE(form.windowTitle(), QStringLiteral("Egenskaber"));
}

void OptFormTest::readsTheFileIntoTheControls() {
    // The lines, ended by CRLF, are tray, minimise, start-up entry path, hint mode and ask: here
    // tray off, minimise on, no path, mode 0, ask off.
    writeFile(optMappe() + "optUnit.txt", "0\r\n1\r\n\r\n0\r\n0\r\n");
    FakeHost host(dir_.path());
    Toptform form(host);
    QVERIFY(!form.trayChecked());
    QVERIFY(form.minimerChecked());
    QVERIFY(!form.askChecked());
    QCOMPARE(form.hintMode(), 0);
    // Mode 0 from the file is applied at creation.
    QVERIFY(host.hintLine);
    QVERIFY(!toolkit::tooltipsShown(&form));
}

void OptFormTest::startButtonCaptionFollowsTheRegisteredFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("caption");
    QTest::newRow("registered-file-exists") << true << "Fjern";
    QTest::newRow("registered-file-missing") << false << QString::fromUtf8("Udfør");
}

void OptFormTest::startButtonCaptionFollowsTheRegisteredFile() {
    QFETCH(bool, exists);
    const QString shortcut = dir_.path() + "/autostart/zunKontakter.desktop";
    QFile::remove(shortcut);
    if (exists)
        writeFile(shortcut, "[Desktop Entry]\n");
    // The third line is the registered entry; the caption is Fjern when that file exists and Udfør
    // otherwise.
    writeFile(optMappe() + "optUnit.txt", "1\r\n0\r\n" + shortcut.toUtf8() + "\r\n1\r\n1\r\n");
    FakeHost host(dir_.path());
    Toptform form(host);
    QTEST(form.startProgDoButton->text(), "caption");
    QCOMPARE(form.startProgFilename, shortcut);
}

void OptFormTest::threeLineFileFailsQuietly() {
    const QString shortcut = dir_.path() + "/registered.desktop";
    writeFile(shortcut, "[Desktop Entry]\n");
    // With only three lines, reading keeps the first two values but clears the path and leaves
    // hint and ask at their defaults.
    writeFile(optMappe() + "optUnit.txt", "0\r\n1\r\n" + shortcut.toUtf8() + "\r\n");
    FakeHost host(dir_.path());
    Toptform form(host);
    QVERIFY(!form.trayCheck->isChecked());
    QVERIFY(form.minimerCheck->isChecked());
    QVERIFY(form.startProgFilename.isEmpty());
    QCOMPARE(form.hintBox->itemIndex(), 1);
    QVERIFY(form.askCheck->isChecked());
    QCOMPARE(form.startProgDoButton->text(), QString::fromUtf8("Udfør"));
}

void OptFormTest::hintModesActAtOnce_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("tooltips");
    QTest::addColumn<bool>("hintLine");
    // Mode 0 shows the information line without tooltips, mode 1 shows tooltips without the line,
    // and mode 2 shows neither.
    QTest::newRow("0-information-line") << 0 << false << true;
    QTest::newRow("1-at-each-element") << 1 << true << false;
    QTest::newRow("2-no-hints") << 2 << false << false;
}

void OptFormTest::hintModesActAtOnce() {
    QFETCH(int, item);
    FakeHost host(dir_.path());
    Toptform form(host);
    // Start from another mode so that every row changes something.
    QTest::mouseClick(hintItem(form, (item + 1) % 3), Qt::LeftButton);
    form.gemButton->setEnabled(false);

    QTest::mouseClick(hintItem(form, item), Qt::LeftButton);
    QCOMPARE(form.hintMode(), item);
    QTEST(toolkit::tooltipsShown(&form), "tooltips");
    QTEST(toolkit::tooltipsShown(&host.mainWindow), "tooltips");
    QTEST(host.hintLine, "hintLine");
    QVERIFY(form.gemButton->isEnabled());
}

void OptFormTest::noHintItemChosenCountsAsNoHints() {
    // A hint value of -1 checks no radio button. hintMode reports it as 2, but saving writes back
    // the -1 and gives the same bytes.
    writeFile(optMappe() + "optUnit.txt", "1\r\n0\r\n\r\n-1\r\n1\r\n");
    FakeHost host(dir_.path());
    Toptform form(host);
    QCOMPARE(form.hintBox->itemIndex(), -1);
    for (QRadioButton* button : form.hintBox->findChildren<QRadioButton*>())
        QVERIFY(!button->isChecked());
    QCOMPARE(form.hintMode(), 2);
    QVERIFY(!toolkit::tooltipsShown(&host.mainWindow));
    QVERIFY(!host.hintLine);
    form.GemOpt();
    QCOMPARE(readFile(optMappe() + "optUnit.txt"), QByteArray("1\r\n0\r\n\r\n-1\r\n1\r\n"));
}

void OptFormTest::designBoxListsTheStylesAndSwitchesTheProgram() {
    FakeHost host(dir_.path());
    host.design = QStringLiteral("Iceberg Classico");
    Toptform form(host);
    QStringList listed;
    for (int i = 0; i < form.designBox->count(); ++i)
        listed << form.designBox->itemText(i);
    // The box lists exactly toolkit's style names, seven of them and all visible at once.
    // Selecting the host's current design on opening does not count as a change.
    QCOMPARE(listed, toolkit::styleNames());
    QCOMPARE(listed.size(), 7);
    QCOMPARE(form.designBox->currentText(), QStringLiteral("Iceberg Classico"));
    QCOMPARE(form.designBox->maxVisibleItems(), 7);
    QVERIFY(!form.gemButton->isEnabled());

    FakeHost stranger(dir_.path());
    stranger.design = QStringLiteral("Ukendt design");
    Toptform none(stranger);
    // An unknown design leaves no item selected.
    QCOMPARE(none.designBox->currentIndex(), -1);
}

void OptFormTest::everyChangeEnablesSaveAndSavingWritesBothFiles() {
    FakeHost host(dir_.path());
    Toptform form(host);
    const QString file = optMappe() + "optUnit.txt";

    // Picking a style changes the host's design and the application style at once, but no file is
    // written before save.
    form.designBox->setCurrentIndex(form.designBox->findText("Sky"));
    QCOMPARE(host.design, QStringLiteral("Sky"));
    QCOMPARE(toolkit::activeStyleName(), QStringLiteral("Sky"));
    QVERIFY(form.gemButton->isEnabled());
    QVERIFY(!QFile::exists(file));

    // Save writes optUnit.txt with the defaults, calls the host's gemOpt once and disables the
    // button again.
    QTest::mouseClick(form.gemButton, Qt::LeftButton);
    QCOMPARE(readFile(file), QByteArray("1\r\n0\r\n\r\n1\r\n1\r\n"));
    QCOMPARE(host.gemOptCalls, 1);
    QVERIFY(!form.gemButton->isEnabled());

    // Each checkbox click enables save, and each save disables it. After tray, minimise and ask
    // have been flipped, the file reads 0, 1, empty, 1, 0 and gemOpt has run four times.
    for (QCheckBox* box : {form.trayCheck, form.minimerCheck, form.askCheck}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY2(form.gemButton->isEnabled(), qPrintable(box->text()));
        QTest::mouseClick(form.gemButton, Qt::LeftButton);
        QVERIFY(!form.gemButton->isEnabled());
    }
    QCOMPARE(readFile(file), QByteArray("0\r\n1\r\n\r\n1\r\n0\r\n"));
    QCOMPARE(host.gemOptCalls, 4);
    // The application style is global, so it is set back before the next test.
    toolkit::setActiveStyle(QStringLiteral("Windows"));
}

void OptFormTest::deleteAllButtonsRunTheMainWindowsActions() {
    FakeHost host(dir_.path());
    Toptform form(host);
    // The buttons carry the host's actions as default actions, so their enabled state and what
    // they run follow those actions.
    QCOMPARE(form.sletAllePermanentButton->defaultAction(), &host.permanent);
    QCOMPARE(form.sletAlleItemsButton->defaultAction(), &host.items);
    int runs = 0;
    QObject::connect(&host.items, &QAction::triggered, [&] { ++runs; });
    host.items.setEnabled(false);
    QVERIFY(!form.sletAlleItemsButton->isEnabled());
    host.items.setEnabled(true);
    form.sletAlleItemsButton->click();
    QCOMPARE(runs, 1);
}

// Enter where no control uses it neither registers the program at login nor
// saves: both buttons act only when pressed themselves.
void OptFormTest::enterPressesNoButton() {
    FakeHost host(dir_.path());
    Toptform form(host);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.minimerCheck, Qt::LeftButton);
    QVERIFY(form.gemButton->isEnabled());

    // Two scripted answers catch any message that Enter might bring up; their texts go into
    // strayMessages_, which outlives the form.
    host.answers.answerEach({{1}, {1}}, &strayMessages_);
    QTest::keyClick(form.minimerCheck, Qt::Key_Return);
    // The start-up timer stays idle, save stays enabled, gemOpt is not called and the dialog stays
    // open.
    QVERIFY(!form.startup().startProgTimer->isActive());
    QCOMPARE(strayMessages_, QStringList());
    QVERIFY(form.gemButton->isEnabled());
    QCOMPARE(host.gemOptCalls, 0);
    QVERIFY(form.isVisible());
}

ZK_TEST(OptFormTest)
#include "tst_optform.moc"

/*
 * Tests the shared modal dialogs: a question dialog (Tspform) with "Ja", "Nej" and an optional
 * check box, and an information dialog (Tinfform) with one button. Each answer is arranged before
 * the blocking call opens the dialog. answerNextDialog does this through whenModal. The other
 * tests use a zero-delay QTimer that waits until the dialog is visible. ask, inform or exec then
 * returns what the user chose. One ModalDialogs object serves every test, so the tests also check
 * that text and font from one use do not show in the next.
 */
#include "dialogdriver.h"
#include "info/dialogframe.h"
#include "info/dialogs.h"
#include "info/infform.h"
#include "info/spform.h"
#include "testprogram.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next dialog the way a user would: `result` 1 clicks "Ja" (or
// "OK"), 2 "Nej", 0 the close box; `tickAlle` is how "Slet til papirkurv"
// is left. The text shown goes to *seenText.
void answerNextDialog(int result, bool tickAlle = false, QString* seenText = nullptr) {
    // The lambda captures by value, so `result`, `tickAlle` and the pointer survive after
    // answerNextDialog returns. The string that `seenText` points to must outlive the dialog.
    whenModal<info::DialogFrame>([=](info::DialogFrame* d) {
        if (seenText)
            *seenText = d->textLabel()->text();
        if (result == 0)
            d->close();
        else if (auto* q = qobject_cast<info::Tspform*>(d)) {
            // The box is set before the click, so the caller reads back exactly `tickAlle`.
            q->alleCheck->setChecked(tickAlle);
            (result == 1 ? q->BitBtn1 : q->annullerButton)->click();
        } else if (auto* i = qobject_cast<info::Tinfform*>(d)) {
            // An information dialog has one button, so any nonzero `result` clicks it.
            i->BitBtn1->click();
        }
    });
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void heightFollowsWrappedText();
    void answers_data();
    void answers();
    void alleCheckOpensAsTheCallerSays();
    void keepsNoTextBetweenUses();
    void informWaitsForOk();

private:
    // Shows the question dialog, measures it, then answers `result`.
    struct Shown {
        // Sizes are in pixels; pointSize is the text label's font size while the dialog is shown.
        int outerHeight, width, labelHeight, pointSize;
    };
    Shown showAndMeasure(const QString& text, bool withCheck);

    // The same dialogs object serves every slot, so a reference from questionDialog() refers to
    // the widget that ask and exec show.
    info::ModalDialogs dialogs_;
};

DialogsTest::Shown DialogsTest::showAndMeasure(const QString& text, bool withCheck) {
    // The reference is taken before ask, so the timer lambda can reach the dialog while ask
    // blocks.
    info::Tspform& d = dialogs_.questionDialog();
    Shown s{};
    // The zero timer fires inside ask's modal loop. QTRY_VERIFY waits until the dialog is shown,
    // so the sizes are read after layout.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(d.isVisible());
        s = {d.outerHeight(), d.width(), d.textLabel()->height(),
             d.textLabel()->font().pointSize()};
        d.BitBtn1->click();
    });
    // A pointer is passed only when a check box is wanted; null leaves it out, and the dialog
    // grows by 23 pixels when it is there (see below).
    bool tick = false;
    dialogs_.ask(text, withCheck ? &tick : nullptr);
    return s;
}

void DialogsTest::heightFollowsWrappedText() {
    const Shown one = showAndMeasure("Skal Bo slettes?", false);
    QCOMPARE(one.pointSize, 10);
    QCOMPARE(one.width, info::DialogFrame::kClientWidth);
    // One line of text gives an outer height of label height + 80 at the fixed client width.
    QCOMPARE(one.outerHeight, one.labelHeight + 80);
    const Shown checked = showAndMeasure("Skal Bo slettes?", true);
    QCOMPARE(checked.outerHeight, one.outerHeight + 23);
    const Shown three = showAndMeasure("a\rb\rc", false);
    // "\r" breaks lines. Three lines must be at least three one-line heights, less 2 pixels of
    // slack.
    QVERIFY(three.labelHeight >= 3 * one.labelHeight - 2);
    // 80 × "ord " is 320 characters. The width stays fixed and the label wraps to more than three
    // lines.
    const Shown longText = showAndMeasure(QString("ord ").repeated(80), false);
    QCOMPARE(longText.width, one.width);
    QVERIFY(longText.labelHeight > 3 * one.labelHeight);
}

// Each row is a way out of the dialog and the exec result: 1 only for "Ja" or Enter on it, 2 for
// "Nej", Escape, the close box and Enter after Tab.
void DialogsTest::answers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("ja") << "ja" << 1;
    QTest::newRow("nej") << "nej" << 2;
    QTest::newRow("escape") << "esc" << 2;
    QTest::newRow("close-box") << "close" << 2;
    QTest::newRow("enter-on-ja") << "enter" << 1;
    QTest::newRow("enter-on-nej") << "tab-enter" << 2;
}

void DialogsTest::answers() {
    QFETCH(QString, how);
    QFETCH(int, result);
    info::Tspform& d = dialogs_.questionDialog();
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(d.isVisible());
        if (how == "ja")
            d.BitBtn1->click();
        else if (how == "nej")
            d.annullerButton->click();
        else if (how == "esc")
            QTest::keyClick(&d, Qt::Key_Escape);
        else if (how.endsWith("enter")) {
            // Enter clicks the button that has the focus: "Ja" when the dialog opens.
            QTRY_VERIFY(d.BitBtn1->hasFocus());
            // Tab moves the focus on from "Ja", so Return then lands on "Nej" and gives 2.
            if (how == "tab-enter")
                QTest::keyClick(d.BitBtn1, Qt::Key_Tab);
            // The key goes to whichever widget has the focus, so the test follows the focus and
            // does not name a button.
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        } else
            d.close();
    });
    // exec is called directly, so the check box is hidden and the text set by hand before showing.
    d.alleCheck->hide();
    d.insertTekst("Skal kontakten gemmes?");
    QCOMPARE(d.exec(), result);
}

void DialogsTest::alleCheckOpensAsTheCallerSays() {
    info::Tspform& d = dialogs_.questionDialog();
    // Alternating values show that each ask sets the box from *ticked and does not keep the
    // previous round's state.
    for (const bool given : {true, false, true}) {
        // Starts opposite to `given`, so the compare fails if the lambda never ran.
        bool tickedAtShow = !given;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(d.isVisible());
            tickedAtShow = d.alleCheck->isChecked();
            d.alleCheck->click(); // the user's change comes back
            d.BitBtn1->click();
        });
        bool ticked = given;
        QVERIFY(dialogs_.ask("Skal kontakten Bo slettes?", &ticked));
        QCOMPARE(tickedAtShow, given);
        // The lambda's click toggled the box, and ask writes that back into `ticked`.
        QCOMPARE(ticked, !given);
    }
}

void DialogsTest::keepsNoTextBetweenUses() {
    info::Tspform& d = dialogs_.questionDialog();
    answerNextDialog(2);
    dialogs_.ask("Noget");
    QCOMPARE(d.textLabel()->text(), QString());
    // While shown the text is 10 pt, and after ask it is back to 8 pt.
    QCOMPARE(d.textLabel()->font().pointSize(), 8);
    // "x" proves the lambda ran and wrote the empty text seen by a bare exec.
    QString seen = "x";
    answerNextDialog(2, false, &seen);
    d.exec();
    QCOMPARE(seen, QString());
}

void DialogsTest::informWaitsForOk() {
    QString seen;
    answerNextDialog(1, false, &seen);
    dialogs_.inform("Der er valgt Bo\rDen tilhørende mappe kunne ikke findes.");
    // Each "\r" in the message is shown as "\n" in the label.
    QCOMPARE(seen, QString("Der er valgt Bo\nDen tilhørende mappe kunne ikke findes."));
    // The two dialogs are told apart by their window titles.
    QCOMPARE(dialogs_.informationDialog().windowTitle(), QString("Information"));
    QCOMPARE(dialogs_.questionDialog().windowTitle(), QString("Spørgsmål"));
}

ZK_TEST(DialogsTest)
#include "tst_dialogs.moc"

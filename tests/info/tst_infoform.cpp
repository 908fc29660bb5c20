/*
 * Tests the help window Tinfoform. It covers the window's place, kept as two lines in
 * information.txt in the options folder; the topic tree and its unfolding; turning pages through
 * the tree and through links; and the shipped pages themselves. Each test builds a form on the
 * page folder kPages and an options folder that init empties, and ScriptedDialogs answers any
 * dialog. vis() is the first showing: it clears opstart, unfolds every topic and turns to
 * "Velkommen". After that, the caller may turn to another page.
 */
#include "dialogdriver.h"
#include "info/infoform.h"
#include "sandbox.h"
#include "scripteddialogs.h"
#include "testprogram.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Names are appended directly, as in kPages + "Information", so this path is expected to end in a
// separator.
const QString kPages = QStringLiteral(ZK_SOURCE_PROGRAM);

QString shownPage(const info::Tinfoform& form) {
    // Only the file name is compared, so the tests do not depend on where the pages lie.
    return QFileInfo(form.Web->source().toLocalFile()).fileName();
}

// Every node from the top, indented by its level.
QStringList outline(QTreeWidget* tree) {
    QStringList nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes << ((*it)->parent() ? "  " : "") + (*it)->text(0);
    return nodes;
}

} // namespace

class InfoformTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void placeFromSettings_data();
    void placeFromSettings();
    void placeSurvivesClosing();
    void firstShowTurnsToVelkommenWithAllUnfolded();
    void unfoldingHappensOncePerRun();
    void callerCanTurnToAnotherPageRightAfterTheFirstShow();
    void missingPageKeepsThePageShown();
    void linksLeadOnlyToThePages();
    void treeFollowsTheLinkedPage();
    void everyTopicHasAValidPageAndEveryLinkResolves();

private:
    QTemporaryDir dir_;
    // Ends in "/" because the form and the tests append "information.txt" directly.
    QString optMappe() const { return dir_.path() + "/Egenskaber/"; }

    ScriptedDialogs dialogs_;
};

void InfoformTest::init() {
    // init runs before each test function and each data row, so every form starts with no saved
    // place.
    QDir(optMappe()).removeRecursively();
    QDir().mkpath(optMappe());
}

void InfoformTest::placeFromSettings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QPoint>("place");
    // The place falls back to (30, 30) unless the file holds two numbers. Example: "120\r\n80\r\n"
    // gives (120, 80), while "abc" or a single line gives (30, 30).
    QTest::newRow("missing-file") << QByteArray() << QPoint(30, 30);
    QTest::newRow("one-line") << QByteArray("200\r\n") << QPoint(30, 30);
    QTest::newRow("not-a-number") << QByteArray("abc\r\n50\r\n") << QPoint(30, 30);
    QTest::newRow("two-lines") << QByteArray("120\r\n80\r\n") << QPoint(120, 80);
}

void InfoformTest::placeFromSettings() {
    QFETCH(QByteArray, bytes);
    // A null array means "no file"; this differs from an empty file.
    if (!bytes.isNull())
        writeFile(optMappe() + "information.txt", bytes);
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    // QTEST compares against the row's "place" column.
    QTEST(form.pos(), "place");
    QCOMPARE(form.windowTitle(), QStringLiteral("Information"));
}

void InfoformTest::placeSurvivesClosing() {
    {
        info::Tinfoform form(kPages, optMappe(), dialogs_);
        form.show();
        form.move(210, 140);
        // Closing saves the place. The file is read below, after the form is destroyed at the
        // closing brace.
        QVERIFY(form.close());
        QVERIFY(!form.isVisible());
    }
    // The place is written as x then y, each line ending in CRLF.
    QCOMPARE(readFile(optMappe() + "information.txt"), QByteArray("210\r\n140\r\n"));
    info::Tinfoform again(kPages, optMappe(), dialogs_);
    QCOMPARE(again.pos(), QPoint(210, 140));
}

void InfoformTest::firstShowTurnsToVelkommenWithAllUnfolded() {
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    QCOMPARE(
        outline(form.struktur),
        QStringList({"Kontakter", "  Velkommen", "  Genvejstaster", "  Egenskaber", "Kontaktlisten",
                     "  Listetyper", "Funktioner", QString::fromUtf8("  Indsæt kontakt"),
                     QString::fromUtf8("  Omdøb kontakt"), "  Opdater kontakt", "  Synkronisering",
                     "Datasiden", QString::fromUtf8("  Indsæt billede"), "  Rediger billede"}));
    // Every topic, parent or child, carries an icon.
    for (QTreeWidgetItemIterator it(form.struktur); *it; ++it)
        QVERIFY(!(*it)->icon(0).isNull());
    // opstart is true until the first vis().
    QVERIFY(form.opstart);

    form.vis();
    QVERIFY(!form.opstart);
    QCOMPARE(form.struktur->currentItem()->text(0), QStringLiteral("Velkommen"));
    for (int i = 0; i < form.struktur->topLevelItemCount(); ++i)
        QVERIFY(form.struktur->topLevelItem(i)->isExpanded());
    QCOMPARE(shownPage(form), QStringLiteral("Velkommen.html"));
    // The page is read as UTF-8.
    QVERIFY(form.Web->toPlainText().contains(QString::fromUtf8("Sæt eventuelt flueben")));
}

void InfoformTest::unfoldingHappensOncePerRun() {
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    form.vis();
    // Folding by hand, closing and showing again must not unfold, since unfolding is tied to
    // opstart, which the first vis() cleared.
    form.sammenfoldButton->click();
    QVERIFY(!form.struktur->topLevelItem(0)->isExpanded());
    form.close();
    form.vis();
    form.activateWindow();
    QVERIFY(!form.struktur->topLevelItem(0)->isExpanded());
    form.udfoldButton->click();
    for (int i = 0; i < form.struktur->topLevelItemCount(); ++i)
        QVERIFY(form.struktur->topLevelItem(i)->isExpanded());
}

void InfoformTest::callerCanTurnToAnotherPageRightAfterTheFirstShow() {
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    form.vis();
    // visHjemmeside takes the topic name; the page is that name plus ".html".
    form.visHjemmeside(QString::fromUtf8("Indsæt billede"));
    QCOMPARE(shownPage(form), QString::fromUtf8("Indsæt billede.html"));
    QCOMPARE(form.struktur->currentItem()->text(0), QString::fromUtf8("Indsæt billede"));
    // A later activation does not turn back to "Velkommen".
    QApplication::processEvents();
    // Pending events from vis() have now run, and the page turned to must still stand.
    QCOMPARE(shownPage(form), QString::fromUtf8("Indsæt billede.html"));
}

void InfoformTest::missingPageKeepsThePageShown() {
    // A program folder whose only page is Velkommen.html, so every other topic lacks its page.
    QTemporaryDir program;
    QDir().mkpath(program.path() + "/Information");
    QFile::copy(kPages + "Information/Velkommen.html",
                program.path() + "/Information/Velkommen.html");
    info::Tinfoform form(program.path() + "/", optMappe(), dialogs_);
    form.vis();
    QCOMPARE(shownPage(form), QStringLiteral("Velkommen.html"));
    const auto found = form.struktur->findItems("Funktioner", Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Choosing a topic with no page leaves the shown page in place.
    form.struktur->setCurrentItem(found.first());
    QCOMPARE(shownPage(form), QStringLiteral("Velkommen.html"));
}

void InfoformTest::linksLeadOnlyToThePages() {
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    form.vis();
    // The link is percent-encoded; it must reach the file whose name has a space and "æ".
    emit form.Web->anchorClicked(QUrl(QStringLiteral("Inds%C3%A6t%20kontakt.html")));
    QCOMPARE(shownPage(form), QString::fromUtf8("Indsæt kontakt.html"));
    // A web address, a path out of the folder, a page that does not exist and an absolute file URL
    // are each ignored.
    for (const char* elsewhere :
         {"https://example.org/", "../createShortcut.sh", "Mangler.html", "file:///etc/passwd"}) {
        emit form.Web->anchorClicked(QUrl(QString::fromLatin1(elsewhere)));
        QCOMPARE(shownPage(form), QString::fromUtf8("Indsæt kontakt.html"));
    }
}

void InfoformTest::treeFollowsTheLinkedPage() {
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    form.vis();
    QCOMPARE(form.struktur->currentItem()->text(0), QStringLiteral("Velkommen"));
    emit form.Web->anchorClicked(QUrl(QStringLiteral("Inds%C3%A6t%20kontakt.html")));
    QCOMPARE(form.struktur->currentItem()->text(0), QString::fromUtf8("Indsæt kontakt"));
    // The old topic leads back to its page.
    const auto velkommen = form.struktur->findItems("Velkommen", Qt::MatchRecursive);
    form.struktur->setCurrentItem(velkommen.first());
    QCOMPARE(shownPage(form), QStringLiteral("Velkommen.html"));
}

void InfoformTest::everyTopicHasAValidPageAndEveryLinkResolves() {
    info::Tinfoform form(kPages, optMappe(), dialogs_);
    const QDir pages(kPages + "Information");
    // Each topic's text plus ".html" must name a file in Information.
    for (QTreeWidgetItemIterator it(form.struktur); *it; ++it)
        QVERIFY2(pages.exists((*it)->text(0) + ".html"), qPrintable((*it)->text(0)));

    // Captures each href value between double quotes.
    const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    QDirIterator files(pages.path(), {"*.html"}, QDir::Files);
    int count = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        ++count;
        const QString html = QString::fromUtf8(readFile(file));
        QVERIFY2(html.startsWith("<!DOCTYPE html>"), qPrintable(file));
        QVERIFY2(html.contains("<meta charset=\"utf-8\">"), qPrintable(file));
        // The viewer loads a style sheet only when its type is named.
        QVERIFY2(html.contains("<link rel=\"stylesheet\" type=\"text/css\" href=\"stil.css\">"),
                 qPrintable(file));
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            // Spaces must be percent-encoded, as in the link clicked above.
            QVERIFY2(!target.contains(' '), qPrintable(file + ": " + target));
            // The fragment is dropped, so "page.html#part" checks page.html, resolved against the
            // Information folder.
            const QString local = QUrl(target).adjusted(QUrl::RemoveFragment).path();
            QVERIFY2(pages.exists(local), qPrintable(file + ": " + target));
        }
    }
    // 14 pages, one for each of the 14 nodes in the outline above.
    QCOMPARE(count, 14);
}

ZK_TEST(InfoformTest)
#include "tst_infoform.moc"

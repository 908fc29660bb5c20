#include "app/cardwindows.h"
#include "app/listcommands.h"
#include "app/recoveryoffer.h"
#include "app/sessionend.h"
#include "card/cardpage.h"
#include "card/recoverycopy.h"
#include "card/winform.h"
#include "mainfixture.h"
#include "platform/platform.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qsessionmanager_p.h>
#include <csignal>
#include <cstdio>
#include <qpa/qplatformsessionmanager.h>

// The program ended from outside (a logout, a shutdown, a crash) and started
// again: nothing typed into a card is lost, and nothing the user chose to drop
// comes back. The signals are sent to a real program: this test program
// started again as the child of a test.
namespace {

// The session manager of a logout, as the desktop would drive it.
class ScriptedSessionManager : public QPlatformSessionManager {
public:
    explicit ScriptedSessionManager(bool interaction)
        : QPlatformSessionManager(QString(), QString()), interaction_(interaction) {}
    bool allowsInteraction() override { return interaction_; }
    void release() override { released = true; }
    void cancel() override { cancelled = true; }

    bool released = false;
    bool cancelled = false;

private:
    bool interaction_;
};

// Runs Qt's commit-data step of a logout with `manager` behind the session manager.
void commitData(ScriptedSessionManager& manager) {
    QGuiApplicationPrivate* app = QGuiApplicationPrivate::instance();
    auto* d = static_cast<QSessionManagerPrivate*>(QObjectPrivate::get(app->session_manager));
    QPlatformSessionManager* own = d->platformSessionManager;
    d->platformSessionManager = &manager;
    app->commitData();
    d->platformSessionManager = own;
}

Twinform* openAndType(MainFixture& f, const QString& name, const QString& text) {
    f.form->commands->insertContact(name, 0, 0);
    f.form->cardWindows->openwin(name);
    auto* card = qobject_cast<Twinform*>(f.form->cardWindows->findCard(name));
    if (card)
        card->page()->info2->setText(text);
    return card;
}

// The child: a program with the card `caption` open and `text` typed into it,
// waiting to be ended.
int runChild(const QString& box, const QString& caption, const QString& text) {
    ScriptedDialogs dialogs;
    const storage::UserFolders folders =
        storage::makeUserFolders(platform::dataRoot(), box + "/Program", "bruger1");
    Tmainform form(folders, "bruger1", dialogs);
    new SessionEnd(form);
    form.show();
    form.cardWindows->openwin(caption);
    auto* card = qobject_cast<Twinform*>(form.cardWindows->findCard(caption));
    if (!card)
        return 3;
    card->page()->info2->setText(text);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT
private slots:
    void logoutAsksAboutEachChangedCard();
    void closingTheQuestionCancelsTheLogout();
    void logoutWithoutQuestionsKeepsRecoveryCopies();
    void signalKeepsEditsForTheNextStart_data();
    void signalKeepsEditsForTheNextStart();
    void crashKeepsEditsOfAPause();

private:
    // Starts the child on `f`'s data and waits until it has typed.
    void startChild(MainFixture& f, QProcess& child, const QString& text);
};

void SessionEndTest::logoutAsksAboutEachChangedCard() {
    MainFixture f;
    new SessionEnd(*f.form);
    Twinform* anna = openAndType(f, "Anna", "111");
    Twinform* bo = openAndType(f, "Bo", "222");
    anna->writeRecoveryCopy(); // as a pause in typing would have
    QStringList texts;
    f.dialogs.answerEach({{1}, {2}}, &texts); // Bo "Ja", Anna "Nej"
    ScriptedSessionManager manager(true);
    commitData(manager);
    QCOMPARE(texts, (QStringList{"Kontakt Bo er forandret.\nSkal kontakten gemmes?",
                                 "Kontakt Anna er forandret.\nSkal kontakten gemmes?"}));
    QVERIFY(manager.released && !manager.cancelled);
    QVERIFY(bo->infoErGemt);
    QVERIFY(readFile(f.kontakter() + "Bo/kontaktfil.txt").contains("222"));
    // "Nej" drops Anna's edits: no copy now, none when the program is then ended.
    QVERIFY(!card::hasRecoveryCopy(f.kontakter() + "Anna"));
    f.form->cardWindows->writeRecoveryCopies();
    QVERIFY(!card::hasRecoveryCopy(f.kontakter() + "Anna"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Anna/kontaktfil.txt"));
}

void SessionEndTest::closingTheQuestionCancelsTheLogout() {
    MainFixture f;
    new SessionEnd(*f.form);
    Twinform* anna = openAndType(f, "Anna", "111");
    f.dialogs.answerNext(0);
    ScriptedSessionManager manager(true);
    commitData(manager);
    QVERIFY(manager.released && manager.cancelled);
    QVERIFY(!anna->infoErGemt);
    QCOMPARE(anna->page()->info2->text(), QString("111"));
}

void SessionEndTest::logoutWithoutQuestionsKeepsRecoveryCopies() {
    MainFixture f;
    new SessionEnd(*f.form);
    openAndType(f, "Anna", "111");
    Twinform* bo = openAndType(f, "Bo", "222");
    bo->gemKontaktExecute();
    ScriptedSessionManager manager(false);
    commitData(manager); // a question would fail the test
    QCOMPARE(card::readRecoveryCopy(f.kontakter() + "Anna")->info2, QString("111"));
    QVERIFY(!card::hasRecoveryCopy(f.kontakter() + "Bo"));
    QVERIFY(!QFileInfo::exists(f.kontakter() + "Anna/kontaktfil.txt"));
    QVERIFY(!manager.cancelled);
}

void SessionEndTest::startChild(MainFixture& f, QProcess& child, const QString& text) {
    f.form->commands->insertContact("Anna", 0, 0);
    child.start(QCoreApplication::applicationFilePath(), {"--child", f.box.path(), "Anna", text});
    QVERIFY(child.waitForReadyRead(30'000));
    QCOMPARE(child.readAll(), QByteArray("ready\n"));
}

void SessionEndTest::signalKeepsEditsForTheNextStart_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void SessionEndTest::signalKeepsEditsForTheNextStart() {
    QFETCH(int, signal);
    MainFixture f;
    QProcess child;
    startChild(f, child, "typed, not saved");
    if (QTest::currentTestFailed())
        return;
    ::kill(pid_t(child.processId()), signal);
    QVERIFY(child.waitForFinished(30'000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString folder = f.kontakter() + "Anna";
    QVERIFY(card::hasRecoveryCopy(folder));
    QVERIFY(!QFileInfo::exists(folder + "/kontaktfil.txt")); // the files stay as they were

    // The next start offers the edits; "Ja" puts them into the card, unsaved.
    QString question;
    f.dialogs.answerNext(1, false, &question);
    f.restart();
    QTRY_VERIFY(f.form->cardWindows->findCard("Anna"));
    QCOMPARE(question, QString("Kontakt Anna har ændringer, der ikke blev gemt. Gendan dem?"));
    auto* restored = qobject_cast<Twinform*>(f.form->cardWindows->findCard("Anna"));
    QCOMPARE(restored->page()->info2->text(), QString("typed, not saved"));
    QVERIFY(!restored->infoErGemt);
    // Closed normally ("Nej" to saving), the card leaves no copy behind.
    f.dialogs.answerNext(2);
    f.form->cardWindows->lukAktuelleExecute();
    QVERIFY(!card::hasRecoveryCopy(folder));
}

void SessionEndTest::crashKeepsEditsOfAPause() {
    MainFixture f;
    QProcess child;
    startChild(f, child, "before the crash");
    if (QTest::currentTestFailed())
        return;
    const QString folder = f.kontakter() + "Anna";
    QTRY_VERIFY_WITH_TIMEOUT(card::hasRecoveryCopy(folder), 5 * Twinform::kRecoveryDelayMs);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(30'000));
    QCOMPARE(card::readRecoveryCopy(folder)->info2, QString("before the crash"));

    // "Nej" at the next start removes the copy and opens nothing.
    QString question;
    f.dialogs.answerNext(2, false, &question);
    f.restart();
    QTRY_VERIFY(!question.isEmpty());
    QTRY_VERIFY(!card::hasRecoveryCopy(folder));
    QVERIFY(f.form->cardWindows->cards().isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 5 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]));
    SessionEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"

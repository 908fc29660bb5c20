#include "app/instancechannel.h"
#include "app/mainform.h"
#include "app/vcardcommands.h"
#include "mainfixture.h"
#include "platform/platform.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// One program per user and data folder: a second start (as a file manager
// makes it for a .vcf file) hands its files to the running program, which
// shows the import preview. The socket is reachable only for the user.
namespace {

// A private runtime folder of the user's for the test's run.
struct Runtime {
    Runtime() {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    }
    ~Runtime() { qputenv("XDG_RUNTIME_DIR", old); }
    QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dir;
};

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT
private slots:
    void socketLivesInAPrivateFolder();
    void secondStartShowsItsFilesInTheRunningProgram();
    void onlyWholeMessagesOfAbsolutePathsCount_data();
    void onlyWholeMessagesOfAbsolutePathsCount();
};

void InstanceTest::socketLivesInAPrivateFolder() {
    Runtime runtime;
    const QString socket = instance::socketPath("/data/a");
    QVERIFY(socket.startsWith(runtime.dir.path() + "/zunKontakter/instans-"));
    QCOMPARE(QFile::permissions(runtime.dir.path() + "/zunKontakter") & 0x0077,
             QFileDevice::Permissions());
    QVERIFY(instance::socketPath("/data/b") != socket); // one program per data folder
    QCOMPARE(instance::socketPath("/data/a"), socket);

    // A folder others may enter, or a link put in its place, is not used.
    const QString folder = runtime.dir.path() + "/zunKontakter";
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther | QFile::ReadOther);
    QVERIFY(instance::socketPath("/data/a").isEmpty());
    QVERIFY(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), folder));
    QVERIFY(instance::socketPath("/data/a").isEmpty());
    QVERIFY(!instance::handOver(QString(), {})); // then every start runs on its own
}

void InstanceTest::secondStartShowsItsFilesInTheRunningProgram() {
    Runtime runtime;
    MainFixture f;
    const QString socket = instance::socketPath(platform::dataRoot());
    // A crashed run left its socket behind: the new run listens all the same.
    QVERIFY(QDir().mkpath(QFileInfo(socket).path()));
    writeFile(socket, "stale");
    InstanceServer server;
    QVERIFY(server.listen(socket));
    connect(&server, &InstanceServer::filesArrived, f.form.get(), &Tmainform::openFiles);
    int previewRows = -1;
    f.form->vcardCommands->preview = [&](QList<vcardimport::Row>& rows, QWidget*) {
        previewRows = int(rows.size());
        return false;
    };
    f.form->showMinimized();

    QTemporaryDir cwd;
    QVERIFY(QFile::copy(ZK_VCARD_FIXTURES "/google-30.vcf", cwd.path() + "/kort.vcf"));
    QProcess second;
    second.setWorkingDirectory(cwd.path());
    second.start(ZK_PROGRAM, {"kort.vcf"});
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(previewRows > 0, 30'000);
    // It may well have ended while the preview was shown.
    QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(30'000));
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!f.form->isMinimized());
}

void InstanceTest::onlyWholeMessagesOfAbsolutePathsCount_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("files"); // {"-"}: refused
    QTest::newRow("no-files") << QByteArray("zunKontakter filer 1\n\n") << QStringList{};
    QTest::newRow("two-files") << QByteArray("zunKontakter filer 1\n/a/b.vcf\n/a/../c.vcf\n\n")
                               << QStringList{"/a/b.vcf", "/c.vcf"};
    QTest::newRow("relative-path")
        << QByteArray("zunKontakter filer 1\nb.vcf\n\n") << QStringList{"-"};
    QTest::newRow("other-greeting") << QByteArray("hej\n/a.vcf\n\n") << QStringList{"-"};
    QTest::newRow("too-long") << "zunKontakter filer 1\n/" +
                                     QByteArray(InstanceServer::kMaxMessageBytes, 'a') + "\n\n"
                              << QStringList{"-"};
}

void InstanceTest::onlyWholeMessagesOfAbsolutePathsCount() {
    QFETCH(QByteArray, message);
    QFETCH(QStringList, files);
    Runtime runtime;
    const QString socket = instance::socketPath("/data/a");
    InstanceServer server;
    QVERIFY(server.listen(socket));
    QSignalSpy arrived(&server, &InstanceServer::filesArrived);
    QLocalSocket peer;
    peer.connectToServer(socket);
    QVERIFY(peer.waitForConnected(5000));
    peer.write(message);
    peer.waitForBytesWritten(5000); // a refused message may be cut off on the way
    if (files == QStringList{"-"}) {
        QTRY_COMPARE(peer.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(arrived.size(), 0);
    } else {
        QTRY_COMPARE(arrived.size(), 1);
        QCOMPARE(arrived.first().first().toStringList(), files);
    }
}

ZK_TEST(InstanceTest)
#include "tst_instance.moc"

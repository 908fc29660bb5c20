// The vCard import of a whole address book, from the confirmed preview to the
// list file written, against `cp -r` (as a process) of a prepared tree of the
// same files; and, with --peak, the import's peak memory for one file.
//
//   import_bench [--runs N] [--cards N] [--photos N]
//   import_bench --peak FILE     (run by the first form as a child process)

#include "app/importwriter.h"
#include "benchrunner.h"
#include "contactlist/reopenfilerx.h"
#include "photogenerator.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

// A card as address books export them: phones, mails, an address, a
// company, a note, some with a photo.
QByteArray card(int i, const QByteArray& photo) {
    QByteArray c = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    const QByteArray n = QByteArray::number(i);
    c += "N:Jensen " + n + ";Anna;;;\r\nFN:Anna Jensen " + n + "\r\n";
    c += "TEL;TYPE=CELL:+45 20 30 " + n + "\r\nTEL;TYPE=WORK:+45 86 12 34 56\r\n";
    c += "EMAIL;TYPE=INTERNET;TYPE=HOME:anna" + n + "@example.dk\r\n";
    c += "ADR;TYPE=HOME:;;Grønnegade " + n + ";Aarhus C;;8000;Danmark\r\n";
    c += "ORG:Firma A/S;Salg\r\nTITLE:Sælger\r\nBDAY:1980-03-09\r\n";
    c += "NOTE:Mødt på messen i Herning. Ring efter kl. 16.\\nHar to børn.\r\n";
    if (!photo.isEmpty())
        c += "PHOTO;ENCODING=b;TYPE=JPEG:" + photo.toBase64() + "\r\n";
    return c + "END:VCARD\r\n";
}

QByteArray addressBook(int cards, int photos) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    bench::photoLikePicture(480, 640).save(&buffer, "JPEG", 85);
    const int every = photos > 0 ? qMax(1, cards / photos) : cards + 1;
    QByteArray file;
    for (int i = 0; i < cards; ++i)
        file += card(i, i % every == 0 && i / every < photos ? jpeg : QByteArray());
    return file;
}

struct Target {
    QString kontaktMappe;
    std::unique_ptr<TReopenFilerX> list;
};

Target emptyDataFolder(const QString& root) {
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    Target t{root + QStringLiteral("/"), std::make_unique<TReopenFilerX>()};
    t.list->Itemfile = t.kontaktMappe + QStringLiteral("kontakter.txt");
    return t;
}

vcardimport::Settings settingsFor(Target& t) {
    vcardimport::Settings s;
    s.KontaktMappe = t.kontaktMappe;
    s.rounded = false;
    return s;
}

// What follows the confirmed preview: every contact written, the list once.
void importRows(const QList<vcardimport::Row>& rows, Target& t) {
    vcardimport::Writer writer(rows, settingsFor(t));
    writer.write();
    writer.finish(*t.list);
}

// The peak resident size of this program, in kB. Linux's VmHWM starts anew
// at exec; getrusage's maximum keeps the forking parent's, which would hide
// the child's own growth.
long peakKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).simplified().split(' ').value(0).toLong();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The child: the program's baseline, then one whole import of `file`.
int measurePeak(const QString& file) {
    QTemporaryDir dir;
    Target t = emptyDataFolder(dir.filePath(QStringLiteral("Kontakter")));
    const long baseline = peakKilobytes();
    const QList<vcardimport::Row> rows = vcardimport::plan({file}, *t.list, settingsFor(t));
    importRows(rows, t);
    std::printf("%ld %ld %d\n", baseline, peakKilobytes(), t.list->Antal());
    return 0;
}

qint64 treeBytes(const QString& root, int& files) {
    qint64 bytes = 0;
    files = 0;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
        ++files;
    }
    return bytes;
}

void reportPeak(const QString& program, const QString& work, int cards) {
    const QString file = work + QStringLiteral("/peak.vcf");
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(addressBook(cards, cards / 50));
    }
    QProcess child;
    child.start(program, {QStringLiteral("--peak"), file});
    child.waitForFinished(-1);
    const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
    if (out.size() != 3) {
        std::printf("peak measurement failed\n");
        return;
    }
    const double size = QFile(file).size() / 1e6;
    const double grown = (out[1].toLong() - out[0].toLong()) / 1e3;
    std::printf("\nPeak memory, import of %s cards (file %.1f MB): baseline %.1f MB, "
                "+%.1f MB = %.2f x the file's size\n",
                out[2].constData(), size, out[0].toLong() / 1e3, grown, grown / size);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--peak")
        return measurePeak(QString::fromLocal8Bit(argv[2]));
    const bench::Arguments args(app.arguments(),
                                {QStringLiteral("--cards"), QStringLiteral("--photos")});
    const int cards = qMax(1, args.number(QStringLiteral("--cards"), 500));
    const int photos = args.number(QStringLiteral("--photos"), 10);

    // On the disk the data folder lives on, not in memory.
    QTemporaryDir work(QDir::homePath() + QStringLiteral("/.zk-import-bench-XXXXXX"));
    const QString vcf = work.filePath(QStringLiteral("adressebog.vcf"));
    {
        QFile f(vcf);
        f.open(QIODevice::WriteOnly);
        f.write(addressBook(cards, photos));
    }
    const QString into = work.filePath(QStringLiteral("Kontakter"));
    Target target = emptyDataFolder(into);
    QList<vcardimport::Row> rows;
    // What the preview has planned: the list is empty, so the plan holds.
    rows = vcardimport::plan({vcf}, *target.list, settingsFor(target));

    // The tree the baseline copies: what one import writes.
    importRows(rows, target);
    const QString tree = work.filePath(QStringLiteral("Forberedt"));
    QDir().rename(into, tree);
    int files = 0;
    const qint64 bytes = treeBytes(tree, files);
    std::printf("\n%d cards (%d photos), %.1f MB file; the tree: %d files, %.1f MB; %d runs each\n",
                cards, photos, QFile(vcf).size() / 1e6, files, bytes / 1e6, args.runs);

    const QString copy = work.filePath(QStringLiteral("Kopi"));
    const auto [cp, import] = bench::measureSideBySide(
        "cp -r of the prepared tree",
        [&] {
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), tree, copy});
        },
        "import: confirmed preview to list written", [&] { importRows(rows, target); }, args.runs,
        [&] { QDir(copy).removeRecursively(); }, [&] { target = emptyDataFolder(into); });
    bench::printTable("Import into an empty data folder, ratio to cp -r", cp, {import});
    std::printf("  per contact: import %.2f ms, cp -r %.3f ms\n", import.median() / cards,
                cp.median() / cards);

    reportPeak(app.applicationFilePath(), work.path(), 5000);
    return 0;
}

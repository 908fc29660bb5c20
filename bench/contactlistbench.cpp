// The contact list with thousands of contacts: loading the list file, filling
// the list box, and the commands that save the whole file, against a plain
// read of the same file's bytes.
//
//   contactlist_bench [--runs N] [--contacts N]

#include "benchrunner.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/reopenlistbinding.h"
#include "info/dialogs.h"
#include "toolkit/listbox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void writeList(const QString& path, const QString& folder, int contacts) {
    TReopenFilerX list;
    list.Itemfile = path;
    for (int i = 0; i < contacts; ++i) {
        const QString name = QStringLiteral("Kontakt %1 Ærø").arg(i, 5, 10, QLatin1Char('0'));
        list.InsertItem(folder + name, name, i % 3 == 0, i % 5 == 0);
    }
}

// A list box made, filled from the list file and shown, then closed: what
// the main window pays for its list.
std::function<void()> showList(const QString& path, info::Dialogs& dialogs) {
    return [path, &dialogs] {
        TReopenFilerX list;
        list.Itemfile = path;
        toolkit::ListBox box;
        ReopenListBinding binding(&list, &box, dialogs);
        list.HentReopenFiler();
        box.resize(300, 600);
        box.show();
        QCoreApplication::processEvents();
    };
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Arguments args(app.arguments(), {QStringLiteral("--contacts")});
    const int runs = args.runs;
    const int contacts = qMax(1, args.number(QStringLiteral("--contacts"), 5000));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kontakter.txt"));
    writeList(file, dir.path() + QStringLiteral("/Kontakter/"), contacts);
    std::printf("\n%d contacts, list file %.1f kB; %d runs each\n", contacts,
                QFile(file).size() / 1e3, runs);

    const auto plain = bench::measure("plain read of the list file's bytes", runs, [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        bench::keep(bytes.constData());
    });

    // Nothing is clicked here: the dialogs are never shown.
    info::ModalDialogs dialogs;
    TReopenFilerX list;
    list.Itemfile = file;
    toolkit::ListBox box;
    ReopenListBinding binding(&list, &box, dialogs);
    std::vector<bench::Measurement> rows;
    rows.push_back(bench::measure("load all contacts into the list box", runs,
                                  [&] { list.HentReopenFiler(); }));
    rows.push_back(bench::measure("load the favourites", runs, [&] {
        list.ListeNummer = 1;
        list.HentReopenFiler();
        list.ListeNummer = 0;
    }));
    list.HentReopenFiler();
    rows.push_back(bench::measure("insert one contact (saves the file)", runs, [&] {
        list.InsertItem(dir.path() + QStringLiteral("/Kontakter/Ny"), QStringLiteral("Ny"), 1, 0);
    }));
    rows.push_back(bench::measure("sort by name (saves the file)", runs, [&] {
        list.flytNed(0);
        list.sorterListe();
    }));
    bench::printTable("Contact list, ratio to a plain read of the file", plain, rows);

    const QString none = dir.filePath(QStringLiteral("tom.txt"));
    QFile(none).open(QIODevice::WriteOnly);
    const auto [empty, full] =
        bench::measureSideBySide("list box shown, empty list", showList(none, dialogs),
                                 "list box shown, all contacts", showList(file, dialogs), runs);
    bench::printTable("The list shown, ratio to an empty list", empty, {full});
    std::printf("  shown with %d contacts: +%.1f ms over an empty list\n", contacts,
                full.median() - empty.median());
    return 0;
}

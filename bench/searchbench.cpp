// The search over 10,000 contacts: keystroke to list shown for one-, two- and
// three-word queries and a digit query, side by side with a plain in-memory
// scan of the same texts and with `grep -ril` over the contacts folder as a
// process; the index built from nothing; what the search adds to start-up.
//
//   search_bench [--runs N] [--contacts N]

#include "app/contactpanel.h"
#include "app/listsearch.h"
#include "benchrunner.h"
#include "contactgenerator.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/reopenlistbinding.h"
#include "info/dialogs.h"
#include "search/contactdocument.h"
#include "search/contactsearch.h"
#include "search/indexworker.h"
#include "search/searchindex.h"
#include "search/searchquery.h"
#include "toolkit/listbox.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

struct Query {
    const char* label;
    const char* typed;
    const char* grepWord; // what one grep can look for
};

const Query kQueries[] = {
    {"1 word", "vib", "viby"},
    {"2 words", "han vib", "viby"},
    {"3 words", "anne han vib", "viby"},
    {"digits", "2045", "2045"},
};

bool waitFor(QObject* sender, const char* signal, int ms = 60000) {
    QSignalSpy spy(sender, signal);
    return spy.wait(ms);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::Arguments args(app.arguments(), {QStringLiteral("--contacts")});
    const int runs = args.runs;
    const int contacts = qMax(1, args.number(QStringLiteral("--contacts"), 10000));

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Kontakter/"));
    const QString indexFile = dir.filePath(QStringLiteral("Søgeindeks.sqlite"));
    bench::writeContacts(folder, contacts);
    std::printf("\n%d contacts with fields and notes; %d runs each\n", contacts, runs);

    // ---- The index built from nothing, in the background -------------------
    const auto build = bench::measure("index built from nothing (background)", qMin(runs, 3), [&] {
        search::SearchIndex::removeFiles(indexFile);
        search::ContactSearch s(indexFile, folder);
        s.start();
        waitFor(&s, SIGNAL(readyChanged(bool)));
    });
    const auto check = bench::measure("start check of an up-to-date index", runs, [&] {
        search::IndexWorker worker(indexFile, folder);
        worker.start();
    });
    // Only the making and starting: stopping the one before, which waits for
    // its background check, happens untimed.
    std::unique_ptr<search::ContactSearch> running;
    const auto started = bench::measure(
        "search made and started (window's thread)", runs,
        [&] {
            running = std::make_unique<search::ContactSearch>(indexFile, folder);
            running->start();
        },
        [&] { running.reset(); });
    running.reset();
    const auto reader = bench::measure("index opened for queries (window's thread)", runs, [&] {
        search::SearchIndex index(indexFile);
        index.open(false);
    });
    bench::printTable("The index, ratio to its build", build, {check, started, reader});
    std::printf("  start-up with an up-to-date index: +%.1f ms on the window's thread\n",
                started.median() + reader.median());

    // ---- Keystroke to list shown -------------------------------------------
    TReopenFilerX list;
    list.Itemfile = folder + QStringLiteral("kontakter.txt");
    ContactPanel panel;
    panel.resize(ContactPanel::kWidth, 600);
    info::ModalDialogs dialogs;
    ReopenListBinding binding(&list, panel.Kontaktliste, dialogs);
    search::ContactSearch index(indexFile, folder);
    ListSearch listSearch(panel, list, binding, index, nullptr);
    ContactRowPainter::install(*panel.Kontaktliste, list,
                               [&](int i) { return listSearch.detail(i); });
    list.HentReopenFiler();
    panel.show();
    index.start();
    waitFor(&index, SIGNAL(readyChanged(bool)));

    // The reference a simpler design would use: every text in memory, folded
    // once, scanned at each keystroke.
    std::vector<QStringList> texts;
    for (const TReopenRec& r : list.entries())
        texts.push_back(search::readContactDocument(folder, r.Caption).words());

    for (const Query& q : kQueries) {
        const QString typed = QString::fromUtf8(q.typed);
        int found = 0;
        const auto shown = bench::measure(
            std::string("keystroke to list shown, ") + q.label, runs,
            [&] {
                panel.searchEdit->setText(typed);
                QCoreApplication::processEvents();
                found = panel.Kontaktliste->count();
            },
            [&] { panel.searchEdit->clear(); });
        const auto queried =
            bench::measure(std::string("index query alone, ") + q.label, runs, [&] {
                const auto names = index.find(search::SearchQuery(typed));
                bench::keep(&names);
            });
        const auto scan = bench::measure(std::string("in-memory scan, ") + q.label, runs, [&] {
            const search::SearchQuery query(typed);
            int n = 0;
            for (const QStringList& words : texts)
                n += query.matches(words) ? 1 : 0;
            bench::keep(&n);
        });
        const auto grep =
            bench::measure(std::string("grep -ril ") + q.grepWord + " (process)", runs, [&] {
                QProcess p;
                p.start(QStringLiteral("grep"),
                        {QStringLiteral("-ril"), QString::fromUtf8(q.grepWord), folder});
                p.waitForFinished(-1);
                bench::keep(p.readAllStandardOutput().constData());
            });
        bench::printTable(std::string("\"") + q.typed + "\": " + std::to_string(found) +
                              " shown, ratio to the in-memory scan",
                          scan, {shown, queried, grep});
    }
    return 0;
}

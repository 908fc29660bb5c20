/*
 * Runs an import writer on a worker thread behind a window-modal progress dialog that a 50 ms
 * timer refreshes from the writer's counts; a local event loop keeps the window live until the
 * thread ends.
 */
#include "importprogress.h"

#include "toolkit/busycursor.h"
#include "importwriter.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

QString progressText(int written, int total) {
    // One past the count written, capped at the total: 119 of 500 written shows "120 af 500", and
    // all 500 written shows "500 af 500".
    return QStringLiteral("Importerer %1 af %2…").arg(qMin(written + 1, total)).arg(total);
}

} // namespace

void runWithProgress(vcardimport::Writer& writer, QWidget* window) {
    const toolkit::BusyCursor busy;
    QProgressDialog dialog(progressText(0, writer.total()), QStringLiteral("Annuller"), 0,
                           writer.total(), window);
    dialog.setWindowTitle(QStringLiteral("Importér kontakter"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(300); // a small import ends before it would show
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        writer.cancel();
        dialog.setLabelText(QStringLiteral("Annullerer…"));
    });

    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&writer] { writer.write(); }));
    // Queued, so a thread that ends before loop.exec() runs still quits the loop once it starts.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer tick;
    tick.setInterval(50);
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        if (dialog.wasCanceled())
            return;
        dialog.setLabelText(progressText(writer.written(), writer.total()));
        dialog.setValue(writer.written());
    });
    worker->start();
    tick.start();
    loop.exec();
    // The thread must be done before the QThread is destroyed at scope end.
    worker->wait();
}

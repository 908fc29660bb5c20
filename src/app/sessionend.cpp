/*
 * Ties the session manager's save request and the termination signals to the card windows and the
 * main form.
 */
#include "sessionend.h"

#include "cardwindows.h"
#include "mainform.h"
#include "platform/termination.h"

#include <QGuiApplication>
#include <QSessionManager>

SessionEnd::SessionEnd(Tmainform& form) : QObject(&form), form_(form) {
    // Direct, because the QSessionManager reference is valid only during the emit.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData,
            Qt::DirectConnection);
    auto* requests = new platform::TerminationRequests(this);
    connect(requests, &platform::TerminationRequests::requested, this, &SessionEnd::terminate);
}

void SessionEnd::commitData(QSessionManager& manager) {
    if (!manager.allowsInteraction()) {
        form_.cardWindows->writeRecoveryCopies();
        return;
    }
    const bool mayEnd = form_.cardWindows->mayQuit();
    // mayQuit asks its questions while interaction is held. Interaction is then given back, and
    // the logout is cancelled if any card refused to close.
    manager.release();
    if (!mayEnd)
        manager.cancel();
}

void SessionEnd::terminate() {
    // The copies are written before gemOpt, so a gemOpt that throws cannot lose them.
    form_.cardWindows->writeRecoveryCopies();
    try {
        form_.gemOpt();
    } catch (const std::exception&) {
        // Nobody is left to tell; the settings are the last run's.
    }
    QCoreApplication::exit(0);
}

#include "moc_sessionend.cpp"

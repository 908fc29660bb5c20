#pragma once

#include "card/kontaktinfo.h"

#include <QList>
#include <QObject>
#include <QString>

class CardWindows;
namespace info {
class Dialogs;
}

// At start: the recovery copies a run left behind when it ended (or crashed)
// before its cards were saved. The search runs off the GUI thread; then each
// contact is offered in turn: "Ja" opens its card with the copy as unsaved
// edits, "Nej" removes the copy.
class RecoveryOffer : public QObject {
    Q_OBJECT
public:
    struct Found {
        QString caption;
        TKontaktInfo info;
    };

    RecoveryOffer(CardWindows& cards, info::Dialogs& dialogs, const QString& KontaktMappe,
                  QObject* parent);

    // Starts the search; `finished` follows the last question.
    void start();
    // The contacts of the list file with a readable copy; a damaged copy is
    // removed. Safe on any thread while no card is open.
    static QList<Found> search(const QString& KontaktMappe);
    void offer(const QList<Found>& found);

    static QString question(const QString& caption);

signals:
    void finished();

private:
    CardWindows& cards_;
    info::Dialogs& dialogs_;
    QString KontaktMappe_;
};

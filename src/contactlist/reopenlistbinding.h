#pragma once

#include <QObject>

class TReopenFilerX;
namespace toolkit {
class ListBox;
}
namespace info {
class Dialogs;
}

// Shows the entries of a TReopenFilerX in a list box and turns the user's clicks
// into events, after checking that the entry's folder (or file) still exists;
// what it has to tell goes through `dialogs`.
class ReopenListBinding : public QObject {
    Q_OBJECT
public:
    ReopenListBinding(TReopenFilerX* list, toolkit::ListBox* box, info::Dialogs& dialogs,
                      QObject* parent = nullptr);

    // Handlers the list box calls; public so the owner can raise them too.
    void OnClickListe();
    void OnDblClickListe();

signals:
    void OnListeKlik(const QString& Capnavn, const QString& Filnavn, int Favorit, int Familie);
    void OnDblListeKlik(const QString& Capnavn, const QString& Filnavn, int Favorit, int Familie);

private:
    void MakeListeMenu();
    // The selected entry's index, after the existence check; -1 when none or missing.
    int checkedSelection() const;

    TReopenFilerX* list_;
    toolkit::ListBox* box_;
    info::Dialogs& dialogs_;
};

#pragma once

#include "vcardimport.h"

#include <QObject>
#include <functional>

class ContactEvents;
class QWidget;
namespace info {
class Dialogs;
}
namespace toolkit {
class Action;
}

// The two commands that move contacts in and out as vCard files:
// "Importér kontakter…" (Ctrl+I, also by dropping .vcf files on the main
// window) and "Eksportér kontakter…" (Ctrl+Shift+E). Their buttons sit in the
// options dialog beside the delete-all buttons.
class VCardCommands : public QObject {
    Q_OBJECT
public:
    struct Context {
        TReopenFilerX& Kontakter;
        info::Dialogs& dialogs;
        // Told of the contacts an import wrote.
        ContactEvents& events;
        QString KontaktMappe;
        QString ProgramDir;
        // The picture chooser's "Rundt billede".
        std::function<bool()> rundtBillede;
    };

    // `window` is the main window: the dialogs' parent and where files are dropped.
    VCardCommands(const Context& context, QWidget* window);

    toolkit::Action* importerKontakter;
    toolkit::Action* eksporterKontakter;

    bool importerKontakterUpdate() const;
    bool eksporterKontakterUpdate() const;
    void importerKontakterExecute();
    void eksporterKontakterExecute();
    // Plans the files, shows the preview and imports what the user keeps.
    void importFiles(const QStringList& files);
    // Offers to list the contacts an import that never finished wrote (and
    // removes its empty folders). Runs at start and before every import.
    void offerUnfinished();

    // The dialogs, replaceable (tests do): the files to import (none:
    // cancelled), the file to export to (empty: cancelled), and the preview
    // (false: cancelled).
    std::function<QStringList(QWidget* parent)> openFiles;
    std::function<QString(QWidget* parent)> saveFile;
    std::function<bool(QList<vcardimport::Row>& rows, QWidget* parent)> preview;
    // Called on the import's writing thread after each contact written.
    std::function<void(int written)> afterContact;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Context ctx_;
    QWidget* window_;
};

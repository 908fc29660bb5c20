/*
 * Runs the two vCard commands of the main window. The constructor builds the import and export
 * actions, each with an execute and an update callback, and filters the window's events so that
 * dropped .vcf files take the same import path as the menu. An import first settles what an
 * interrupted import left behind, then plans the files under a busy cursor, shows the preview,
 * writes the kept rows under a progress dialog and reports failures. An export asks for a target,
 * writes the shown list as one vCard file and reports the count. The file dialogs and the preview
 * are reached only through the replaceable function members that the constructor fills.
 */
#include "vcardcommands.h"

#include "card/contactevents.h"
#include "contactlist/contactbatch.h"
#include "contactlist/reopenfilerx.h"
#include "importpreview.h"
#include "importprogress.h"
#include "importwriter.h"
#include "info/dialogs.h"
#include "storage/textfile.h"
#include "toolkit/action.h"
#include "toolkit/busycursor.h"
#include "toolkit/icons.h"
#include "vcardexport.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace {

// Shared by the open and the save dialog; the vCard entry comes first, so it is the filter both
// dialogs start with.
const QString kFilter = QStringLiteral("vCard (*.vcf *.vcard);;Alle filer (*)");

// The local .vcf files of a drag, or none when anything else is in it.
QStringList droppedCards(const QMimeData* mime) {
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls()) {
        const QString path = url.toLocalFile();
        // One non-local or non-card URL empties the whole result, so a mixed drag is refused
        // rather than imported in part: dropping a.vcf with b.txt gives no files at all.
        if (path.isEmpty() || !(path.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive) ||
                                path.endsWith(QLatin1String(".vcard"), Qt::CaseInsensitive)))
            return {};
        files << path;
    }
    return files;
}

QStringList chooseFiles(QWidget* parent) {
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Importér kontakter"),
                                         QDir::homePath(), kFilter);
}

QString chooseTarget(QWidget* parent) {
    QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Eksportér kontakter"),
        QDir::home().filePath(QStringLiteral("kontakter.vcf")), kFilter);
    // Only a name with no suffix gets ".vcf": "kontakter" becomes "kontakter.vcf", while
    // "kontakter.txt" is kept as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vcf");
    return path;
}

bool showPreview(QList<vcardimport::Row>& rows, QWidget* parent) {
    ImportPreview dialog(rows, parent);
    // True only for an accepted dialog; any other way of closing it counts as cancelled.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

VCardCommands::VCardCommands(const Context& context, QWidget* window)
    : QObject(window), openFiles(chooseFiles), saveFile(chooseTarget), preview(showPreview),
      ctx_(context), window_(window) {
    const QString category = QStringLiteral("Kontaktlisten");
    importerKontakter =
        new toolkit::Action(category, QStringLiteral("Importér kontakter fra vCard-filer (.vcf)"),
                            QKeySequence(Qt::CTRL | Qt::Key_I), window);
    importerKontakter->setText(QStringLiteral("Importér kontakter…"));
    importerKontakter->setIcon(
        QIcon::fromTheme(QStringLiteral("document-import"), toolkit::icon(toolkit::Icon::Insert)));
    importerKontakter->onExecute([this] { importerKontakterExecute(); });
    importerKontakter->onUpdate([this] { return importerKontakterUpdate(); });

    eksporterKontakter = new toolkit::Action(
        category, QStringLiteral("Eksportér den viste liste som vCard-fil (.vcf)"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), window);
    eksporterKontakter->setText(QStringLiteral("Eksportér kontakter…"));
    eksporterKontakter->setIcon(
        QIcon::fromTheme(QStringLiteral("document-export"), toolkit::icon(toolkit::Icon::Save)));
    eksporterKontakter->onExecute([this] { eksporterKontakterExecute(); });
    eksporterKontakter->onUpdate([this] { return eksporterKontakterUpdate(); });

    // Without accepting drops the window gets no drag events, and the filter installed next would
    // see nothing to handle.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

// Contacts are inserted only into the list of all contacts.
bool VCardCommands::importerKontakterUpdate() const {
    return ctx_.Kontakter.ListeNummer == 0;
}

bool VCardCommands::eksporterKontakterUpdate() const {
    // Export is offered only when the shown list holds at least one contact.
    return ctx_.Kontakter.Antal() > 0;
}

void VCardCommands::importerKontakterExecute() {
    const QStringList files = openFiles(window_);
    if (!files.isEmpty())
        importFiles(files);
}

void VCardCommands::importFiles(const QStringList& files) {
    // A drop reaches this method without passing the action's update check, so the rule is tested
    // again here and explained to the user.
    if (!importerKontakterUpdate()) {
        ctx_.dialogs.inform(QStringLiteral("Kontakter kan kun importeres, når listen med alle "
                                           "kontakter vises."));
        return;
    }
    // Runs before planning, so that what an interrupted import left is listed or settled before
    // new names are checked against the list and the folders.
    offerUnfinished();
    // When no picture chooser setting is available, pictures are rounded.
    const vcardimport::Settings settings{ctx_.KontaktMappe, ctx_.ProgramDir,
                                         ctx_.rundtBillede ? ctx_.rundtBillede() : true};
    QList<vcardimport::Row> rows;
    {
        const toolkit::BusyCursor busy;
        // The inner scope ends the busy cursor before the modal preview opens.
        rows = vcardimport::plan(files, ctx_.Kontakter, settings);
    }
    if (!preview(rows, window_))
        return;
    vcardimport::Writer writer(rows, settings);
    writer.afterContact = afterContact;
    runWithProgress(writer, window_);
    // finish puts the written contacts on the list and returns one message per failure; listeners
    // are then told what was listed.
    const QStringList failures = writer.finish(ctx_.Kontakter);
    emit ctx_.events.written(writer.listed());
    if (!failures.isEmpty())
        ctx_.dialogs.inform(failures.join(u'\r'));
    // The list's count may have changed, which decides whether export is enabled.
    toolkit::requestActionUpdate();
}

void VCardCommands::offerUnfinished() {
    if (!importerKontakterUpdate())
        return; // asked at the next start or import over the list of all contacts
    const QStringList found = unfinishedContacts(ctx_.KontaktMappe, ctx_.Kontakter);
    if (found.isEmpty())
        return;
    constexpr int kShown = 10;
    // At most ten names are shown: with 13 found, the first ten come and then "… og 3 flere".
    QString names = found.mid(0, kShown).join(u'\r');
    if (found.size() > kShown)
        names += QStringLiteral("\r… og %1 flere").arg(found.size() - kShown);
    const bool add = ctx_.dialogs.ask(
        QStringLiteral("En import blev afbrudt, før disse %1 kontakter kom på listen:\r%2\r"
                       "Skal de tilføjes listen?")
            .arg(found.size())
            .arg(names));
    try {
        // Declining still calls settleUnfinished, only with no names to add; an error it throws is
        // shown to the user rather than leaving the command.
        settleUnfinished(ctx_.KontaktMappe, ctx_.Kontakter, add ? found : QStringList());
    } catch (const std::exception& e) {
        ctx_.dialogs.inform(QString::fromStdString(e.what()));
    }
}

void VCardCommands::eksporterKontakterExecute() {
    const QString path = saveFile(window_);
    if (path.isEmpty())
        return;
    QStringList unread;
    // The file is written even when some folders could not be read in full; those names come back
    // in unread and are reported below.
    if (!storage::writeBytes(path,
                             vcardexport::contacts(ctx_.Kontakter, ctx_.KontaktMappe, &unread))) {
        ctx_.dialogs.inform(storage::fileNotSavedMessage(QDir::toNativeSeparators(path)));
        return;
    }
    QString message = QStringLiteral("%1 kort er eksporteret til\r%2")
                          .arg(ctx_.Kontakter.Antal())
                          .arg(QDir::toNativeSeparators(path));
    if (!unread.isEmpty())
        message += QStringLiteral("\rFor disse kontakter kunne ikke alle filer læses, og det "
                                  "ulæste er ikke med:\r") +
                   unread.join(u'\r');
    ctx_.dialogs.inform(message);
}

bool VCardCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only the main window's events are handled; everything else passes on untouched.
    if (watched != window_)
        return false;
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // A drag holding anything but local .vcf files is left to Qt's normal handling and so is
        // not accepted.
        if (!droppedCards(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = droppedCards(drop->mimeData());
        if (!files.isEmpty()) {
            drop->acceptProposedAction();
            // The preview is modal: show it once the drop itself is over.
            QTimer::singleShot(0, this, [this, files] { importFiles(files); });
            return true;
        }
    }
    return false;
}

#include "moc_vcardcommands.cpp"

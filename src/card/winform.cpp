/*
 * A contact card builds its CardPage and reads the contact's files in the constructor. showInfo
 * and kontaktInfo copy a TKontaktInfo to and from the page's controls in field-list order. Every
 * edit goes through info1Change, which marks the card unsaved and restarts a single-shot timer.
 * The timer's timeout hands the record to the host's RecoveryWriter, and saving or closing drops
 * that copy. setVisible and windowStateChanged track showing and activation, so the tab is
 * inserted on the first show and only the active card's shortcuts are live. The CardReading from
 * opening goes with every save.
 */
#include "winform.h"

#include "cardfiles.h"
#include "cardhost.h"
#include "cardpage.h"
#include "contactevents.h"
#include "fieldicon.h"
#include "headinglabel.h"
#include "iconpictures.h"
#include "info/dialogs.h"
#include "personpicture.h"
#include "picturechooser.h"
#include "recoverywriter.h"
#include "toolkit/action.h"
#include "toolkit/icons.h"
#include "toolkit/tooltips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kKategori = QStringLiteral("Kontakt");
const QKeySequence kSaveKey(Qt::CTRL | Qt::Key_S);
const QKeySequence kRewriteKey(Qt::CTRL | Qt::Key_O);

// Memo texts are stored with CR LF; the editor works with LF.
QString memoToEditor(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Lone CRs become LF after CR LF pairs are joined: "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString memoFromEditor(const QPlainTextEdit* memo) {
    // The raw text keeps characters (such as no-break spaces) that toPlainText
    // would change; only its paragraph and line separators become line ends.
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    // Every line end is stored as CR LF: "a", paragraph separator, "b" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace

// Kept out of the header: the card's callers need not know the card files.
struct Twinform::Reading {
    // Filled by readKontaktInfo, or set to the blank record for a new contact, and passed to every
    // gemKontaktInfo.
    card::CardReading r;
};

Twinform::Twinform(CardHost& host, QWidget* parent)
    : QMdiSubWindow(parent), host_(host), page_(new CardPage(this)),
      reading_(std::make_unique<Reading>()), recoveryTimer_(new QTimer(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(10);
    setFont(f);
    setWidget(page_);
    setWindowIcon(toolkit::programIcon());
    resize(640, 575);

    opstart = true;
    // Sets Mappenavn and the file paths that HentOpt and the reads below use, so it must come
    // first.
    setCaption(host_.winCaption());
    winHint_ = host_.winHint();

    createActions();
    connectControls();
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(kRecoveryDelayMs);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] {
        // The timer can fire after the writer is gone or the edits were dropped, so both are
        // checked again.
        if (card::RecoveryWriter* writer = host_.recoveryWriter(); writer && unsavedEdits_)
            writer->write(Mappenavn, kontaktInfo());
    });

    const card::PictureOptions opt = card::HentOpt(Mappenavn);
    page_->personBillede->setTransparent(opt.transparent);
    farveImageIndex = opt.farveImageIndex;
    // Without a picture file the placeholder stays.
    if (QFileInfo::exists(billedFilnavn))
        page_->personBillede->loadPicture(billedFilnavn);

    page_->setIkonButtonPicture(ikonButtonPicture_);

    // A new contact (no card file yet) counts as changed until it is saved.
    TKontaktInfo info(windowTitle());
    // A dangling symlink counts as a file, so the read is tried and its failure reported instead
    // of opening the card as a new contact.
    const bool hasFile = QFileInfo::exists(Filnavn) || QFileInfo(Filnavn).isSymLink();
    if (hasFile)
        reading_->r = card::readKontaktInfo(Mappenavn, info);
    else
        reading_->r.shown = info;
    // A part too long to show stays on disk as it is: no damage, no change.
    const bool read = hasFile && reading_->r.intact();
    showInfo(info);
    keepUnreadMemos();
    // Only an intact read counts as saved. A new contact, or a damaged read, starts unsaved.
    infoErGemt = read;
    // Showing what was read is no edit: nothing to recover yet.
    recoveryTimer_->stop();
    unsavedEdits_ = false;
    // The card still opens after a damaged read, showing what could be read.
    if (hasFile && !read)
        host_.dialogs().inform(card::kErrorMessage);
    toolkit::requestActionUpdate();
}

void Twinform::setCaption(const QString& caption) {
    setWindowTitle(caption);
    Mappenavn = host_.KontaktMappe() + caption;
    optFilnavn = card::fileInFolder(Mappenavn, card::kPictureOptionsFile);
    billedFilnavn = card::fileInFolder(Mappenavn, card::kPictureFile);
    Filnavn = card::fileInFolder(Mappenavn, card::kCardFile);
}

void Twinform::folderRenamed(const QString& caption) {
    const QString old = windowTitle();
    setCaption(caption);
    // The setText fires textChanged, so the new name becomes an unsaved edit.
    if (page_->info1->text() == old)
        page_->info1->setText(caption);
}

void Twinform::createActions() {
    gemKontakt_ = new toolkit::Action(kKategori, QStringLiteral("Gem indførte forandringer"),
                                      QKeySequence(), this);
    gemKontakt_->setObjectName(QStringLiteral("gemKontakt"));
    gemKontakt_->setIcon(toolkit::icon(toolkit::Icon::Save));
    gemKontakt_->onExecute([this] { gemKontaktExecute(); });
    // The save action is enabled only while the card differs from disk.
    gemKontakt_->onUpdate([this] { return !infoErGemt; });

    omskrivLabel_ = new toolkit::Action(kKategori, QStringLiteral("Indfør ny overskrift"),
                                        QKeySequence(), this);
    omskrivLabel_->setObjectName(QStringLiteral("omskrivLabel"));
    omskrivLabel_->setIcon(toolkit::icon(toolkit::Icon::Rename));
    omskrivLabel_->onExecute([this] { omskrivLabelExecute(); });

    page_->omskrivButton->setDefaultAction(omskrivLabel_);
    page_->gemButton->setDefaultAction(gemKontakt_);
    // Without a close action from the host the close button is hidden.
    if (QAction* luk = host_.lukAktuelleAction())
        page_->lukButton->setDefaultAction(luk);
    else
        page_->lukButton->hide();
}

void Twinform::connectControls() {
    for (QLineEdit* e : page_->infoEdits())
        connect(e, &QLineEdit::textChanged, this, [this] { info1Change(); });
    for (QPlainTextEdit* m : page_->memos())
        connect(m, &QPlainTextEdit::textChanged, this, [this] { info1Change(); });
    for (FieldIcon* icon : page_->icons())
        connect(icon, &QToolButton::clicked, this, [this, icon] { ikon1Click(icon); });
    for (HeadingLabel* heading : page_->labels())
        connect(heading, &HeadingLabel::clicked, this, [this, heading] { Label2Click(heading); });
    connect(page_->PopupMenu, &QMenu::triggered, this, [this](QAction* a) { mPu1Click(a); });
    connect(page_->personBillede, &PersonPicture::clicked, this, [this] { personBilledeClick(); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                // Only a change of WindowActive matters. Gaining it activates the card, and losing
                // it turns the shortcuts off.
                const bool was = before.testFlag(Qt::WindowActive);
                const bool is = now.testFlag(Qt::WindowActive);
                if (is && !was)
                    FormActivate();
                else if (was && !is)
                    setShortcutsLive(false);
            });
}

// The first show is handled once the outermost show is complete: while it
// runs, the area may show the card again (maximised, like the card before it)
// and only then reports it as its active card.
// The sub-window's own destructor still reports state changes; by then this
// card is gone, so nothing of it may hear them.
Twinform::~Twinform() {
    disconnect(this, &QMdiSubWindow::windowStateChanged, nullptr, nullptr);
}

void Twinform::setVisible(bool visible) {
    // showDepth_ counts nested setVisible calls, so only the outermost one ends with FormShow.
    ++showDepth_;
    QMdiSubWindow::setVisible(visible);
    --showDepth_;
    if (visible && opstart && showDepth_ == 0 && !isHidden())
        FormShow();
}

void Twinform::FormShow() {
    // Cleared first so the FormActivate below selects the tab. Earlier activations skip fokusTab
    // because the tab does not exist yet.
    opstart = false;
    // The host's tab operations work on the active card, which must be this one.
    if (QMdiArea* area = mdiArea(); area && area->activeSubWindow() != this)
        area->setActiveSubWindow(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The tab is inserted before SetTCindex runs.
    host_.InsertTab();
    host_.SetTCindex();
    toolkit::setTooltipsShown(this, winHint_);
    // The area activates a new card before it is shown; its tab exists only now.
    if (mdiArea() && mdiArea()->activeSubWindow() == this)
        FormActivate();
}

void Twinform::FormActivate() {
    setShortcutsLive(true);
    if (!opstart)
        host_.fokusTab(windowTitle());
}

// The tab goes first, before the area activates the next card and selects its tab.
void Twinform::closeEvent(QCloseEvent* event) {
    // A second close event is accepted without removing the tab or dropping the copy again.
    if (closed_) {
        event->accept();
        return;
    }
    closed_ = true;
    setShortcutsLive(false);
    // Closing never saves, so the copy of unsaved edits goes. remove blocks until it is done.
    dropRecoveryCopy();
    host_.CloseTab(windowTitle());
    QMdiSubWindow::closeEvent(event);
}

void Twinform::setShortcutsLive(bool live) {
    // An empty QKeySequence clears the shortcut, so an inactive card's keys do nothing.
    gemKontakt_->setShortcut(live ? kSaveKey : QKeySequence());
    omskrivLabel_->setShortcut(live ? kRewriteKey : QKeySequence());
}

void Twinform::showInfo(const TKontaktInfo& info) {
    const auto edits = page_->infoEdits();
    // Each control list is paired by index with its field list, so the page must give its controls
    // in the order of those lists.
    for (size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(info.*TKontaktInfo::infoFields[i]);
    const auto headings = page_->labels();
    for (size_t i = 0; i < headings.size(); ++i)
        headings[i]->setText(info.*TKontaktInfo::labelFields[i]);
    const auto icons = page_->icons();
    for (size_t i = 0; i < icons.size(); ++i)
        icons[i]->setPictureIndex(info.*TKontaktInfo::ikonFields[i]);
    const auto memos = page_->memos();
    for (size_t i = 0; i < memos.size(); ++i)
        memos[i]->setPlainText(memoToEditor(info.*TKontaktInfo::memoFields[i]));
    page_->nameFields();
}

TKontaktInfo Twinform::kontaktInfo() const {
    TKontaktInfo info;
    const auto edits = page_->infoEdits();
    for (size_t i = 0; i < edits.size(); ++i)
        info.*TKontaktInfo::infoFields[i] = edits[i]->text();
    const auto headings = page_->labels();
    for (size_t i = 0; i < headings.size(); ++i)
        info.*TKontaktInfo::labelFields[i] = headings[i]->text();
    const auto icons = page_->icons();
    for (size_t i = 0; i < icons.size(); ++i)
        info.*TKontaktInfo::ikonFields[i] = icons[i]->pictureIndex();
    const auto memos = page_->memos();
    for (size_t i = 0; i < memos.size(); ++i)
        info.*TKontaktInfo::memoFields[i] = memoFromEditor(memos[i]);
    return info;
}

void Twinform::info1Change() {
    // Each change restarts the timer, so steady typing writes the copy only 3000 ms after the last
    // change.
    infoErGemt = false;
    unsavedEdits_ = true;
    if (host_.recoveryWriter())
        recoveryTimer_->start();
    toolkit::requestActionUpdate();
}

void Twinform::writeRecoveryCopy() {
    card::RecoveryWriter* writer = host_.recoveryWriter();
    // Stopped first, so the same edits are not written again by a later timeout.
    recoveryTimer_->stop();
    if (!writer || !unsavedEdits_)
        return;
    writer->write(Mappenavn, kontaktInfo());
    // Waits until the copy is on disk.
    writer->flush();
}

void Twinform::dropRecoveryCopy() {
    recoveryTimer_->stop();
    // With the flag cleared, neither a timeout nor writeRecoveryCopy writes anything until the
    // next edit.
    unsavedEdits_ = false;
    if (card::RecoveryWriter* writer = host_.recoveryWriter())
        writer->remove(Mappenavn);
}

void Twinform::restoreEdits(const TKontaktInfo& info) {
    showInfo(info);
    // The restored record counts as unsaved and gets a fresh recovery copy.
    info1Change();
}

// A memo that was not read is not shown and cannot be edited, so what the
// folder holds for it is never replaced by an empty text.
void Twinform::keepUnreadMemos() {
    const auto memos = page_->memos();
    for (size_t i = 0; i < memos.size(); ++i) {
        // Only memos the read could not take are locked. longMemos chooses which placeholder
        // explains why.
        if (!reading_->r.unreadMemos[i])
            continue;
        memos[i]->setReadOnly(true);
        memos[i]->setPlaceholderText(
            reading_->r.longMemos[i]
                ? QStringLiteral("Teksten er for lang til at blive vist her. Filen bevares "
                                 "uændret.")
                : QStringLiteral("Teksten kunne ikke læses. Filen bevares uændret."));
    }
}

void Twinform::gemKontaktExecute() {
    card::SaveFailure failure;
    // reading_->r goes along so that parts the read could not take are left out of the save.
    if (card::gemKontaktInfo(Mappenavn, kontaktInfo(), reading_->r, &failure)) {
        infoErGemt = true;
        // The copy is dropped only after a successful save. After a failure it stays.
        dropRecoveryCopy();
        if (ContactEvents* events = host_.contactEvents())
            emit events->written({QFileInfo(Mappenavn).fileName()});
    } else {
        infoErGemt = false;
        host_.dialogs().inform(card::saveFailedMessage(failure));
    }
    // The rewriting mode ends whether the save worked or not.
    page_->setRewriting(false);
    handFocusToMainWindow();
    toolkit::requestActionUpdate();
}

void Twinform::mPu1Click(QAction* item) {
    // The menu item's data is the picture index that later field-icon clicks apply.
    ikonButtonPicture_ = item->data().toInt();
    page_->setIkonButtonPicture(ikonButtonPicture_);
}

void Twinform::ikon1Click(FieldIcon* icon) {
    icon->setPictureIndex(ikonButtonPicture_);
    info1Change();
}

void Twinform::Label2Click(HeadingLabel* heading) {
    QLineEdit* edit = page_->labelEdit;
    // Nothing happens unless the heading edit is shown and holds text.
    if (edit->isHidden() || edit->text().isEmpty())
        return;
    heading->setText(edit->text());
    page_->nameFields();
    // The edit is cleared, so a later heading click needs new text.
    edit->clear();
    info1Change();
}

void Twinform::omskrivLabelExecute() {
    // Toggles: a hidden edit turns rewriting on, a shown one turns it off.
    page_->setRewriting(page_->labelEdit->isHidden());
    handFocusToMainWindow();
}

void Twinform::personBilledeClick() {
    PictureChooser* chooser = host_.pictureChooser();
    if (!chooser)
        return;
    // Local copies, so a cancelled chooser leaves the card's colour and transparency as they were.
    int index = farveImageIndex;
    bool transparent = page_->personBillede->isTransparent();
    if (!chooser->choosePicture(billedFilnavn, index, transparent))
        return;
    page_->personBillede->setTransparent(transparent);
    farveImageIndex = index;
    card::SaveFailure failure;
    // The options are saved at once, apart from the card file. A failure is reported, but the card
    // already shows the new choice.
    if (!card::gemOpt(Mappenavn, transparent, index, &failure))
        host_.dialogs().inform(card::saveFailedMessage(failure));
    // Reloads the picture the chooser may have saved. If none exists, the current one stays.
    if (QFileInfo::exists(billedFilnavn))
        page_->personBillede->loadPicture(billedFilnavn);
}

void Twinform::handFocusToMainWindow() {
    // Nothing happens when the card itself is the top-level window.
    if (QWidget* main = window(); main && main != this)
        main->setFocus();
}

#include "moc_winform.cpp"

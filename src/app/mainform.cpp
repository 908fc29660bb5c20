/*
 * Builds and runs the program's main window. The constructor creates the contact list model, the
 * layout with its cards, panel and commands, the list binding, the search, the tray icon and the
 * recovery offer. It then fixes the size, reads the settings and loads the lists, and that order
 * matters because each step uses objects made by an earlier one. The first showEvent runs FormShow
 * once to fit the real frame and queue the start-up tasks. closeEvent asks the card windows first,
 * then stops syncing and writes the settings. Most CardHost and OptionsHost methods forward to the
 * card windows, commands or folders.
 */
#include "mainform.h"

#include "card/contactevents.h"
#include "card/recoverywriter.h"
#include "cardwindows.h"
#include "contactlist/contactrowpainter.h"
#include "contactlist/listfile.h"
#include "contactlist/reopenfilerx.h"
#include "contactlist/reopenlistbinding.h"
#include "contactpanel.h"
#include "info/dialogs.h"
#include "listcommands.h"
#include "listsearch.h"
#include "mainsettings.h"
#include "picture/bilform.h"
#include "picture/bilpage.h"
#include "recoveryoffer.h"
#include "search/contactsearch.h"
#include "sync/keychainstore.h"
#include "synccommands.h"
#include "toolkit/action.h"
#include "toolkit/application.h"
#include "toolkit/hinttracker.h"
#include "toolkit/icons.h"
#include "toolkit/listbox.h"
#include "toolkit/screenfit.h"
#include "toolkit/screenplace.h"
#include "toolkit/styles.h"
#include "toolkit/tooltips.h"
#include "vcardcommands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

Tmainform::Tmainform(const storage::UserFolders& folders, const QString& brugernavn,
                     info::Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      folders_(folders), brugernavn_(brugernavn), dialogs_(dialogs),
      recoveryWriter_(std::make_unique<card::RecoveryWriter>()) {
    Kontakter = new TReopenFilerX(this);
    Kontakter->Itemfile = listFilePath(folders_.KontaktMappe);
    Kontakter->Itemtype = TItemtype::itBibliotek;
    events = new ContactEvents(this);

    // buildLayout must come first: the binding below needs panel->Kontaktliste, and the
    // connections need `commands`, both created there.
    buildLayout();
    binding_ = new ReopenListBinding(Kontakter, panel->Kontaktliste, dialogs_, this);
    // Placed after the binding, because ListSearch takes *binding_.
    makeSearch();
    connect(binding_, &ReopenListBinding::OnListeKlik, commands, &ListCommands::KontaktlisteKlik);
    connect(binding_, &ReopenListBinding::OnDblListeKlik, commands,
            &ListCommands::KontaktlisteDblListeKlik);
    makeTrayIcon();
    recoveryOffer = new RecoveryOffer(*cardWindows, dialogs_, folders_.KontaktMappe, this);
    hintTracker_ = new toolkit::HintTracker(this);

    toolkit::fitToScreen(this, kClientSize, toolkit::Sizing::Fixed);
    // The settings are read before the lists are loaded, so ListeNummer is already set when
    // HentReopenFiler runs. HentOpt also needs `commands` from buildLayout.
    HentOpt();
    Kontakter->HentReopenFiler();
    setWindowTitle(brugernavn_);
    // The hint line is shown only when hintMode is 0, the same test HintInfo uses.
    setHintLine(userOptions().hintMode() == 0);
}

Tmainform::~Tmainform() {
    // A sync still running ends while every window it reports to is whole.
    syncCommands->stop();
}

void Tmainform::makeSearch() {
    contactSearch = new search::ContactSearch(
        folders_.UserDir + QStringLiteral("Søgeindeks.sqlite"), folders_.KontaktMappe, this);
    // Each change to the contact folders reaches the index: a written name is updated, a removed
    // name is updated alone, and a rename is passed on.
    connect(events, &ContactEvents::written, contactSearch, &search::ContactSearch::update);
    connect(events, &ContactEvents::removed, contactSearch,
            [this](const QString& name) { contactSearch->update({name}); });
    connect(events, &ContactEvents::renamed, contactSearch, &search::ContactSearch::rename);
    listSearch = new ListSearch(*panel, *Kontakter, *binding_, *contactSearch, this);
    // The row painter gets each row's detail line from listSearch, which is empty outside an index
    // search.
    ContactRowPainter::install(*panel->Kontaktliste, *Kontakter,
                               [this](int index) { return listSearch->detail(index); });
    addAction(listSearch->soeg);
    // Started last, after ListSearch has connected to the index's progress and readiness signals,
    // so none of them is missed.
    contactSearch->start();
}

void Tmainform::buildLayout() {
    setFont([] {
        QFont f(QStringLiteral("Segoe UI"));
        f.setPixelSize(13);
        return f;
    }());
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The card tab strip takes the top row. The panel and the card area share the row below it,
    // and only the card area stretches.
    cardWindows = new CardWindows(*this, central);
    outer->addWidget(cardWindows->tc);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    panel = new ContactPanel(central);
    row->addWidget(panel);
    row->addWidget(cardWindows->mdi, 1);
    outer->addLayout(row, 1);
    setCentralWidget(central);

    Info = statusBar();
    Info->setObjectName(QStringLiteral("Info"));
    Info->setSizeGripEnabled(false);

    // The help callback does nothing until setHelpWindow has been called.
    ListCommands::Context ctx{*panel,
                              *Kontakter,
                              *cardWindows,
                              dialogs_,
                              *events,
                              folders_.KontaktMappe,
                              [this] { return userOptions().askChecked(); },
                              [this] {
                                  if (helpWindow_) {
                                      helpWindow_->show();
                                      helpWindow_->raise();
                                      helpWindow_->activateWindow();
                                  }
                              }};
    commands = new ListCommands(ctx, this);
    vcardCommands = new VCardCommands({*Kontakter, dialogs_, *events, folders_.KontaktMappe,
                                       folders_.ProgramDir, [this] { return rundtBillede(); }},
                                      this);
    // Must run before the addAction loop below, which uses syncCommands->synkroniserNu.
    makeSync();

    egenskaber = new toolkit::Action(QStringLiteral("Programmet"),
                                     QStringLiteral("Indstil egenskaber for programmet"),
                                     QKeySequence(Qt::CTRL | Qt::Key_E), this);
    egenskaber->setIcon(toolkit::icon(toolkit::Icon::Options));
    egenskaber->onExecute([this] { egenskaberExecute(); });

    panel->bindActions({commands->insertKontakt, commands->renameItem, commands->redigerKontakt,
                        commands->ListeInfo, egenskaber, commands->alfaSorterListen,
                        commands->ItemOp, commands->itemNed, commands->sletValgteItem,
                        cardWindows->lukAktuelle, cardWindows->lukAlle});
    // Shortcuts work anywhere in the window, also inside a card.
    for (toolkit::Action* a :
         {commands->insertKontakt, commands->redigerKontakt, commands->renameItem,
          commands->sletValgteItem, commands->sletAlleItems, commands->sletAllePermanent,
          commands->alfaSorterListen, commands->ItemOp, commands->itemNed, commands->ListeInfo,
          egenskaber, cardWindows->lukAktuelle, cardWindows->lukAlle,
          vcardCommands->importerKontakter, vcardCommands->eksporterKontakter,
          syncCommands->synkroniserNu})
        addAction(a);

    // F6 moves between the panes, as in most programs: Tab keeps within a card.
    auto* nextPane = new QAction(this);
    nextPane->setObjectName(QStringLiteral("nextPane"));
    nextPane->setShortcut(QKeySequence(Qt::Key_F6));
    // From the panel with a card open, F6 goes to the active card; from anywhere else it goes to
    // the contact list.
    connect(nextPane, &QAction::triggered, this, [this] {
        QMdiSubWindow* card = cardWindows->activeCard();
        if (card && panel->isAncestorOf(focusWidget()))
            card->setFocus(Qt::ShortcutFocusReason);
        else
            panel->Kontaktliste->setFocus(Qt::ShortcutFocusReason);
    });
    addAction(nextPane);
}

void Tmainform::makeSync() {
    // Reads the tab captions each time it is called, so the sync sees the cards open at that
    // moment.
    const auto openCards = [this] {
        QStringList names;
        for (int i = 0; i < cardWindows->tc->count(); ++i)
            names << cardWindows->tabCaption(i);
        return names;
    };
    syncCommands = new SyncCommands({*Kontakter, dialogs_, *events, folders_.KontaktMappe,
                                     folders_.OptMappe, folders_.ProgramDir, *panel->kontaktLabel,
                                     [this] { commands->setKontaktLabel(); }, openCards,
                                     [this] { return rundtBillede(); }},
                                    std::make_unique<sync::KeychainStore>(), this);
}

void Tmainform::makeTrayIcon() {
    TrayIcon = new QSystemTrayIcon(toolkit::programIcon(), this);
    TrayIcon->setToolTip(toolkit::programTitle());
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](auto reason) {
        // A plain click on the icon only brings the window forward, because the file list is
        // empty.
        if (reason == QSystemTrayIcon::Trigger)
            openFiles({});
    });
}

void Tmainform::openFiles(const QStringList& files) {
    // showNormal brings the window back from minimised, and also from hidden when it was sent to
    // the tray.
    showNormal();
    raise();
    activateWindow();
    // The preview is modal: it waits for whatever brought the files to end.
    if (!files.isEmpty())
        QTimer::singleShot(0, this, [this, files] { vcardCommands->importFiles(files); });
}

void Tmainform::setUserOptions(const UserOptions* options) {
    // A null argument restores the design values, so userOptions() never dereferences null.
    options_ = options ? options : &designOptions_;
}

bool Tmainform::rundtBillede() const {
    // Gives true when there is no chooser or it is not a TBilForm; otherwise it follows the
    // chooser's checkbox.
    const auto* chooser = qobject_cast<TBilForm*>(chooserWindow_);
    return !chooser || chooser->page()->circleCheck->isChecked();
}

PictureChooser* Tmainform::pictureChooser() const {
    return qobject_cast<TBilForm*>(chooserWindow_);
}

QString Tmainform::winCaption() const {
    return cardWindows->winCaption;
}

bool Tmainform::winHint() const {
    return toolkit::tooltipsShown(this);
}

QString Tmainform::optFilnavn() const {
    return MainSettings::path(folders_.OptMappe);
}

void Tmainform::HentOpt() {
    QString failure;
    const MainSettings s = MainSettings::read(optFilnavn(), &failure);
    // A read failure is reported, but the defaults from read are still applied.
    if (!failure.isEmpty())
        dialogs_.inform(failure);
    DesignName_ = s.DesignName;
    Kontakter->ListeNummer = s.ListeNummer;
    move(s.position);
    // Called after the move, so a saved position off every screen is pulled back onto one.
    keepOnScreen();
    toolkit::setActiveStyle(DesignName_);
    commands->setKontaktLabel();
}

void Tmainform::keepOnScreen() {
    QSize outer = frameGeometry().size();
    // Before the window system adds a frame, the frame size equals the client size. In that case
    // the assumed frame is added: 883×601 plus (899−883, 640−601) = (16, 39) gives 899×640.
    if (outer == size())
        outer = size() + (kOuterSize - kClientSize);
    move(toolkit::placeOnScreens(pos(), outer, toolkit::screenAreas()));
}

void Tmainform::gemOpt() {
    MainSettings s;
    s.DesignName = DesignName_;
    s.ListeNummer = Kontakter->ListeNummer;
    s.position = pos();
    // write can throw. On closing, FormCloseQuery catches this.
    s.write(optFilnavn());
}

void Tmainform::HintInfo(const QString& hint) {
    if (userOptions().hintMode() != 0)
        return;
    Info->showMessage(toolkit::HintTracker::longHint(hint));
}

void Tmainform::egenskaberExecute() {
    // Does nothing until setOptionsWindow has been called.
    if (!optionsWindow_)
        return;
    optionsWindow_->show();
    optionsWindow_->raise();
    optionsWindow_->activateWindow();
}

void Tmainform::InsertTab() {
    cardWindows->InsertTab();
}

void Tmainform::SetTCindex() {
    cardWindows->SetTCindex();
}

void Tmainform::fokusTab(const QString& aName) {
    cardWindows->fokusTab(aName);
}

void Tmainform::CloseTab(const QString& aCapNavn) {
    cardWindows->CloseTab(aCapNavn);
}

QAction* Tmainform::lukAktuelleAction() const {
    return cardWindows->lukAktuelle;
}

QAction* Tmainform::sletAllePermanentAction() const {
    return commands->sletAllePermanent;
}

QAction* Tmainform::sletAlleItemsAction() const {
    return commands->sletAlleItems;
}

QList<QAction*> Tmainform::exchangeActions() const {
    return {vcardCommands->importerKontakter, vcardCommands->eksporterKontakter,
            syncCommands->indstilSynkronisering};
}

void Tmainform::setHintLine(bool shown) {
    Info->setVisible(shown);
    // The old message is removed either way. While the line is hidden, the tracker gets an empty
    // handler, so hints are not shown.
    Info->clearMessage();
    if (shown)
        hintTracker_->setHandler([this](const QString& hint) { HintInfo(hint); });
    else
        hintTracker_->setHandler({});
}

QList<QWidget*> Tmainform::hintWindows() const {
    // The const_cast is needed because the list holds non-const widget pointers.
    QList<QWidget*> windows{const_cast<Tmainform*>(this)};
    if (helpWindow_)
        windows << helpWindow_;
    if (chooserWindow_)
        windows << chooserWindow_;
    return windows;
}

void Tmainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // opstart_ is true only until the first FormShow, so later shows do not run it again.
    if (opstart_)
        FormShow();
}

void Tmainform::FormShow() {
    // Cleared first, so a show that happens during FormShow does not run it twice.
    opstart_ = false;
    // The frame the window system gave may differ from the one assumed before.
    keepOnScreen();
    // The tray icon appears only when the option is on and the system has a tray.
    TrayIcon->setVisible(userOptions().trayChecked() && QSystemTrayIcon::isSystemTrayAvailable());
    if (userOptions().minimerChecked())
        QTimer::singleShot(0, this, [this] { showMinimized(); });
    recoveryOffer->start();
    // Once the window stands: the question about an import that never finished.
    QTimer::singleShot(0, vcardCommands, &VCardCommands::offerUnfinished);
    // The sync start is queued as well, after the window and the queued import question.
    QTimer::singleShot(0, syncCommands, &SyncCommands::startUp);
}

void Tmainform::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // With the tray icon on, a minimised program lives only in the tray.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && TrayIcon->isVisible())
        QTimer::singleShot(0, this, [this] { hide(); });
}

void Tmainform::closeEvent(QCloseEvent* event) {
    // Nothing typed is lost without a question: changed cards are asked about.
    if (!cardWindows->mayQuit()) {
        event->ignore();
        return;
    }
    // The sync is stopped before the settings are saved and the window closes.
    syncCommands->stop();
    FormCloseQuery();
    event->accept();
}

void Tmainform::FormCloseQuery() {
    // A failed save is reported, but the close still goes ahead.
    try {
        gemOpt();
    } catch (const std::exception& e) {
        toolkit::reportError(QString::fromStdString(e.what()));
    }
}

#include "moc_mainform.cpp"

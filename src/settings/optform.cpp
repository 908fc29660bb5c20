/*
 * Builds the options dialog and keeps its controls in step with the options file and the host. The
 * left column holds the design list, the check boxes, the start-up button, the hint radio group
 * and the save button. The right column holds buttons bound to the host's delete-all and exchange
 * actions. The constructor builds both halves, loads the file through HentOpt, applies the hint
 * mode, fills the design list and then disables the save button. Every user change enables
 * gemButton, and gemButtonClick writes the file and asks the host to write its own. The start-up
 * button hands its work to StartupRegistration, whose added and removed signals update
 * startProgFilename and the button caption.
 */
#include "optform.h"

#include "info/dialogs.h"
#include "optionshost.h"
#include "platform/platform.h"
#include "radiogroup.h"
#include "startupregistration.h"
#include "toolkit/screenfit.h"
#include "toolkit/styles.h"
#include "toolkit/tooltips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kUdfoer = QStringLiteral("Udfør");
const QString kFjern = QStringLiteral("Fjern");
const QString kIndfoer = QStringLiteral("Indfør");

// Makes a check box parented to `parent`, with its caption, tooltip and initial state.
QCheckBox* checkBox(const QString& caption, const QString& hint, bool ticked, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setToolTip(hint);
    box->setChecked(ticked);
    return box;
}

// One explanation of the right half with the flat button that runs its command.
QWidget* deleteAllRow(const QString& text, QAction* action, QToolButton*& button, QWidget* parent) {
    // The label takes all spare width and wraps, which keeps the button at the right edge. The new
    // button is written through the reference so the caller's member points at it. A null action
    // leaves the button without a default action.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, row);
    label->setWordWrap(true);
    button = new QToolButton(row);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(16, 16));
    if (action)
        button->setDefaultAction(action);
    // The button's own text comes from its action, so the row's explanation is given to screen
    // readers here.
    button->setAccessibleDescription(text);
    layout->addWidget(label, 1);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

// The start-up helper gets the script in ProgramDir, this executable and the platform's start-up
// folder. ProgramDir is joined to the script name without a separator, so it must end with one.
Toptform::Toptform(OptionsHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      host_(host), startup_(new StartupRegistration(
                       {host.ProgramDir() + QStringLiteral("createShortcut.sh"),
                        QCoreApplication::applicationFilePath(), platform::startupFolder()},
                       host.dialogs(), this)) {
    setWindowTitle(QStringLiteral("Egenskaber"));
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(10);
    setFont(f);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildLeftHalf());
    layout->addWidget(buildDeleteAllHalf(), 1);
    toolkit::fitToScreen(this, {606, 378}, toolkit::Sizing::Fixed);
    // Enter in the dialog presses neither button: one of them registers the
    // program at login, the other saves; each acts only when pressed itself.
    for (QPushButton* button : {startProgDoButton, gemButton})
        button->setAutoDefault(false);

    // After the shortcut reaches the start-up folder the button offers removal; after removal it
    // offers to add it again.
    connect(startup_, &StartupRegistration::added, this, [this](const QString& path) {
        startProgFilename = path;
        startProgDoButton->setText(kFjern);
    });
    connect(startup_, &StartupRegistration::removed, this, [this] {
        startProgFilename.clear();
        startProgDoButton->setText(kIndfoer);
    });

    // The path must be set before HentOpt reads from it.
    optFilnavn = optUnitPath(host_.OptMappe());
    HentOpt();
    bestemHints();
    fillDesignBox();
    // Loading set the controls from code, and nothing differs from the file yet, so saving starts
    // disabled.
    gemButton->setEnabled(false);
}

QWidget* Toptform::buildLeftHalf() {
    auto* half = new QWidget(this);
    half->setMinimumWidth(270);
    auto* layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* designLabel = new QLabel(QStringLiteral("Design"), half);
    layout->addWidget(designLabel);
    designBox = new QComboBox(half);
    // A screen reader reads the list's label with it.
    designLabel->setBuddy(designBox);
    designBox->setEditable(false);
    designBox->setToolTip(QStringLiteral("Vælg programdesign"));
    designBox->setAccessibleName(QStringLiteral("Design"));
    layout->addWidget(designBox);

    // The initial states match OptUnit's defaults, and HentOpt keeps them wherever the file gives
    // no value.
    trayCheck = checkBox(QStringLiteral("Minimer til system bakken"),
                         QStringLiteral("Fungerer straks"), true, half);
    minimerCheck = checkBox(QStringLiteral("Minimer ved opstart"),
                            QStringLiteral("Fungerer ved næste programopstart"), false, half);
    layout->addWidget(trayCheck);
    layout->addWidget(minimerCheck);

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel(QStringLiteral("Startop-program"), half));
    startProgDoButton = new QPushButton(kUdfoer, half);
    startProgDoButton->setToolTip(
        QStringLiteral("Tilføj eller fjern programmet som startop-program"));
    startRow->addWidget(startProgDoButton);
    layout->addLayout(startRow);

    hintBox = new RadioGroup(QStringLiteral("Element information"),
                             {QStringLiteral("Vis hints på informationslinjen"),
                              QStringLiteral("Vis hints ved de enkelte elementer"),
                              QStringLiteral("Vis ikke hints")},
                             half);
    hintBox->setItemIndex(1);
    layout->addWidget(hintBox);

    askCheck = checkBox(QStringLiteral("Spørg før handlinger udføres"),
                        QStringLiteral("Hvis ikke valgt udføres handlinger straks"), true, half);
    layout->addWidget(askCheck);

    gemButton = new QPushButton(QStringLiteral("Gem egenskaber"), half);
    gemButton->setToolTip(
        QStringLiteral("Når egenskaber gemmes virker de ved næste programopstart"));
    layout->addWidget(gemButton);
    layout->addStretch(1);

    // clicked fires on user action and not on setChecked, so loading values never enables the save
    // button.
    connect(trayCheck, &QCheckBox::clicked, this, &Toptform::trayCheckClick);
    connect(minimerCheck, &QCheckBox::clicked, this, &Toptform::minimerCheckClick);
    // askCheck shares minimerCheckClick, whose only job is to enable saving.
    connect(askCheck, &QCheckBox::clicked, this, &Toptform::minimerCheckClick);
    connect(hintBox, &RadioGroup::clicked, this, &Toptform::hintBoxClick);
    connect(gemButton, &QPushButton::clicked, this, &Toptform::gemButtonClick);
    connect(startProgDoButton, &QPushButton::clicked, this, &Toptform::startProgDoButtonClick);
    return half;
}

QWidget* Toptform::buildDeleteAllHalf() {
    auto* half = new QGroupBox(QStringLiteral("Slet alle kontakter"), this);
    auto* layout = new QVBoxLayout(half);
    layout->addWidget(
        deleteAllRow(QStringLiteral("Der spørges en gang og hvis Ok slettes alle kontakter.\n"
                                    "Der kan slettes til papirkurv."),
                     host_.sletAllePermanentAction(), sletAllePermanentButton, half));
    layout->addWidget(deleteAllRow(QStringLiteral("Der spørges før sletning af hver kontakt.\n"
                                                  "Der kan slettes til papirkurven."),
                                   host_.sletAlleItemsAction(), sletAlleItemsButton, half));
    layout->addStretch(1);
    // The exchange box needs both import and export. With fewer actions the right half is only the
    // delete group, and importButton, exportButton and syncButton stay null.
    const QList<QAction*> exchange = host_.exchangeActions();
    if (exchange.size() < 2)
        return half;
    auto* right = new QWidget(this);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(half, 1);
    auto* group = new QGroupBox(QStringLiteral("Importér og eksportér kontakter"), right);
    auto* rows = new QVBoxLayout(group);
    rows->addWidget(deleteAllRow(QStringLiteral("Hent kontakter fra vCard-filer (.vcf).\n"
                                                "Du ser dem, før de indsættes."),
                                 exchange[0], importButton, group));
    rows->addWidget(deleteAllRow(QStringLiteral("Gem den viste liste som én vCard-fil."),
                                 exchange[1], exportButton, group));
    // A third action adds the sync row; any actions past the third get no button.
    if (exchange.size() > 2)
        rows->addWidget(deleteAllRow(QStringLiteral("Hold kontakterne ens med telefonen og "
                                                    "webmailen (CardDAV)."),
                                     exchange[2], syncButton, group));
    column->addWidget(group);
    return right;
}

void Toptform::fillDesignBox() {
    const QStringList names = toolkit::styleNames();
    designBox->addItems(names);
    // Lets the list show every style without scrolling.
    designBox->setMaxVisibleItems(names.size());
    // findText returns -1 for a stored name that is not among the styles, which leaves no design
    // selected.
    designBox->setCurrentIndex(designBox->findText(host_.DesignName()));
    // Only the user's choices from here on switch the style.
    connect(designBox, &QComboBox::currentIndexChanged, this, &Toptform::designBoxChange);
}

bool Toptform::trayChecked() const {
    return trayCheck->isChecked();
}

bool Toptform::minimerChecked() const {
    return minimerCheck->isChecked();
}

bool Toptform::askChecked() const {
    return askCheck->isChecked();
}

// Items 0 and 1 pass through; anything else, including -1 for no choice, counts as 2, "Vis ikke
// hints".
int Toptform::hintMode() const {
    const int item = hintBox->itemIndex();
    return item == 0 || item == 1 ? item : 2;
}

// hintBox keeps the raw item index, so -1 is saved as it stands.
OptUnit Toptform::controls() const {
    OptUnit opt;
    opt.trayCheck = trayCheck->isChecked();
    opt.minimerCheck = minimerCheck->isChecked();
    opt.startProgFilename = startProgFilename;
    opt.hintBox = hintBox->itemIndex();
    opt.askCheck = askCheck->isChecked();
    return opt;
}

void Toptform::HentOpt() {
    // Starting from the controls means that any value the file lacks keeps what the dialog already
    // shows.
    OptUnit opt = controls();
    QString failure;
    readOptUnit(optFilnavn, opt, &failure);
    // A read failure is reported, and loading then goes on with the values at hand.
    if (!failure.isEmpty())
        host_.dialogs().inform(failure);
    trayCheck->setChecked(opt.trayCheck);
    minimerCheck->setChecked(opt.minimerCheck);
    startProgFilename = opt.startProgFilename;
    hintBox->setItemIndex(opt.hintBox);
    askCheck->setChecked(opt.askCheck);
    // Fjern appears only when the recorded shortcut still exists on disk; otherwise the caption is
    // the neutral Udfør.
    const bool registered = !startProgFilename.isEmpty() && QFileInfo::exists(startProgFilename);
    startProgDoButton->setText(registered ? kFjern : kUdfoer);
}

void Toptform::GemOpt() {
    writeOptUnit(optFilnavn, controls());
}

void Toptform::bestemHints() {
    const int mode = hintMode();
    // Mode 1 turns tooltips on for the dialog and the host's windows, and modes 0 and 2 turn them
    // off. Mode 0 shows the host's hint line instead.
    const bool tooltips = mode == 1;
    toolkit::setTooltipsShown(this, tooltips);
    // Null entries in the host's list are skipped.
    for (QWidget* window : host_.hintWindows())
        if (window)
            toolkit::setTooltipsShown(window, tooltips);
    host_.setHintLine(mode == 0);
}

void Toptform::makeOpstartProg() {
    startup_->makeOpstartProg(host_.OptMappe());
}

void Toptform::designBoxChange() {
    // The style switches at once. The host holds the name but writes it only when gemOpt runs.
    const QString name = designBox->currentText();
    host_.setDesignName(name);
    toolkit::setActiveStyle(name);
    gemButton->setEnabled(true);
}

void Toptform::hintBoxClick() {
    bestemHints();
    gemButton->setEnabled(true);
}

void Toptform::trayCheckClick() {
    gemButton->setEnabled(true);
}

void Toptform::minimerCheckClick() {
    gemButton->setEnabled(true);
}

void Toptform::gemButtonClick() {
    GemOpt();
    // This line is reached only after a successful write, since GemOpt throws on failure.
    gemButton->setEnabled(false);
    // The host then writes its own settings file, which holds the design name.
    host_.gemOpt();
}

void Toptform::startProgDoButtonClick() {
    // The message comes before the script is started, so the user sees it first.
    host_.dialogs().inform(
        QStringLiteral("Det kan tage lidt tid.\rTryk OK-Knappen for at starte "
                       "funktionen.\rDer bringes en information, når funktionen er "
                       "gennemført."));
    makeOpstartProg();
    // The new registration is saved only when the user saves the options.
    gemButton->setEnabled(true);
}

void Toptform::showEvent(QShowEvent* event) {
    // Centres the dialog over the parent's top-level window each time it is shown; without a
    // parent Qt's own placement stands.
    if (QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr)
        move(anchor->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

#include "moc_optform.cpp"

/*
 * Shows the help window: a topic tree on the left and an HTML page on the right, loaded from the
 * program's Information folder. Choosing a tree item loads "<topic>.html"; any later page change,
 * links included, marks the matching topic again, with the tree's signals blocked so the mark
 * reloads nothing. The window's place is read from the settings file when it is built and written
 * back on close. The first show or activation selects the first sub-topic and expands the tree.
 */
#include "infoform.h"

#include "dialogs.h"
#include "helpplace.h"
#include "strukturlist.h"
#include "toolkit/application.h"
#include "toolkit/icons.h"
#include "toolkit/screenfit.h"
#include "toolkit/screenplace.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace info {
namespace {

// `text` is both the title shown and the base name of the page file; `picture` indexes the icons
// of strukturList.
struct Topic {
    const char* text;
    int level;
    int picture;
};

// The topics in order; a level-2 topic belongs to the level-1 topic above it.
const Topic kTopics[] = {
    {"Kontakter", 1, 0},       {"Velkommen", 2, 1},        {"Genvejstaster", 2, 2},
    {"Egenskaber", 2, 3},      {"Kontaktlisten", 1, 0},    {"Listetyper", 2, 4},
    {"Funktioner", 1, 0},      {"Indsæt kontakt", 2, 7},   {"Omdøb kontakt", 2, 8},
    {"Opdater kontakt", 2, 9}, {"Synkronisering", 2, 3},   {"Datasiden", 1, 0},
    {"Indsæt billede", 2, 10}, {"Rediger billede", 2, 10},
};

} // namespace

// The titles come in table order, decoded from UTF-8 so letters such as "æ" survive.
QStringList helpTopics() {
    QStringList topics;
    for (const Topic& topic : kTopics)
        topics << QString::fromUtf8(topic.text);
    return topics;
}

namespace {

// The hint serves as both tooltip and accessible name.
QToolButton* flatButton(const QIcon& icon, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

Tinfoform::Tinfoform(const QString& ProgramDir, const QString& OptMappe, Dialogs& dialogs,
                     QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Information"));
    setWindowIcon(toolkit::icon(toolkit::Icon::Info));
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(10);
    setFont(f);

    // Indices 5 and 6, and every topic's picture index, must exist in this list, since they are
    // read with at().
    const QList<QIcon> pictures = strukturList();
    auto* leftPanel = new QWidget(this);
    leftPanel->setFixedWidth(156);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    auto* buttons = new QHBoxLayout;
    udfoldButton = flatButton(pictures.at(5), QStringLiteral("Udfold hele strukturen"), leftPanel);
    sammenfoldButton =
        flatButton(pictures.at(6), QStringLiteral("Sammenfold hele strukturen"), leftPanel);
    buttons->addWidget(udfoldButton);
    buttons->addWidget(sammenfoldButton);
    buttons->addStretch(1);
    left->addLayout(buttons);
    struktur = new QTreeWidget(leftPanel);
    struktur->setAccessibleName(QStringLiteral("Emner"));
    left->addWidget(struktur, 1);

    Web = new QTextBrowser(this);
    Web->setAccessibleName(QStringLiteral("Hjælpeside"));
    Web->setOpenLinks(false);
    Web->document()->setDocumentMargin(10);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(leftPanel);
    layout->addWidget(Web, 1);
    toolkit::fitToScreen(this, {804, 581}, toolkit::Sizing::Fixed);

    // The tree is filled before the connections are made, so filling it loads no page.
    buildTree();
    keepSelectionVisible();
    connect(udfoldButton, &QToolButton::clicked, this, &Tinfoform::udfoldButtonClick);
    connect(sammenfoldButton, &QToolButton::clicked, this, &Tinfoform::sammenfoldButtonClick);
    connect(struktur, &QTreeWidget::currentItemChanged, this, &Tinfoform::strukturChange);
    connect(Web, &QTextBrowser::anchorClicked, this, &Tinfoform::followLink);
    connect(Web, &QTextBrowser::sourceChanged, this, &Tinfoform::markTopicOf);

    // Joined without a separator, so ProgramDir must end with '/', as OptMappe does.
    preUrl = ProgramDir + QStringLiteral("Information/");
    optFilnavn = helpPlacePath(OptMappe);
    // Placed after fitToScreen, because the placement uses the window's outer size.
    HentOpt();
}

void Tinfoform::buildTree() {
    struktur->setHeaderHidden(true);
    struktur->setRootIsDecorated(false);
    struktur->setIndentation(16);
    struktur->setEditTriggers(QAbstractItemView::NoEditTriggers);
    struktur->viewport()->setCursor(Qt::PointingHandCursor);
    const QList<QIcon> pictures = strukturList();
    QTreeWidgetItem* group = nullptr;
    for (const Topic& topic : kTopics) {
        // A level-2 topic with no level-1 topic before it becomes a top-level item.
        auto* item =
            topic.level == 1 || !group ? new QTreeWidgetItem(struktur) : new QTreeWidgetItem(group);
        item->setText(0, QString::fromUtf8(topic.text));
        item->setIcon(0, pictures.at(topic.picture));
        if (topic.level == 1)
            group = item;
    }
}

// The chosen topic stays marked in full colour while the page has the focus.
void Tinfoform::keepSelectionVisible() {
    // The inactive colours are copied from the active ones, so the mark does not fade when the
    // tree loses focus.
    QPalette p = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    struktur->setPalette(p);
}

void Tinfoform::visHjemmeside(const QString& S) {
    const QString path = preUrl + S + QStringLiteral(".html");
    // A topic without a page file shows nothing new; the previous page stays.
    if (!QFileInfo(path).isFile())
        return;
    // The open only checks readability: the file closes at the end of the if statement, and
    // setSource reads it again.
    if (QFile page(path); !page.open(QIODevice::ReadOnly)) {
        dialogs_.inform(QStringLiteral("Vi beklager.\r") + toolkit::unknownErrorMessage());
        return;
    }
    Web->setSource(QUrl::fromLocalFile(path));
}

// Links lead only to the help pages themselves; anything else opens nothing.
void Tinfoform::followLink(const QUrl& link) {
    // Relative links resolve against the page now shown.
    const QUrl target = Web->source().resolved(link);
    if (!target.isLocalFile())
        return;
    const QFileInfo page(target.toLocalFile());
    // An empty canonical path (no such folder) refuses every link.
    const QString folder = QFileInfo(preUrl).canonicalFilePath();
    // Only files directly in the Information folder pass, compared after ".." and symbolic links
    // are resolved, so subfolders and paths outside it are refused.
    if (!page.isFile() || folder.isEmpty() ||
        QFileInfo(page.canonicalPath()).canonicalFilePath() != folder)
        return;
    // A link into the same page only scrolls to its anchor instead of reloading.
    if (target.adjusted(QUrl::RemoveFragment) == Web->source().adjusted(QUrl::RemoveFragment))
        Web->scrollToAnchor(target.fragment());
    else
        Web->setSource(target);
}

// The tree marks the topic of the page shown, also after a link inside a page,
// so that a click on the old topic leads back to it. A page without a topic
// leaves no topic marked.
void Tinfoform::markTopicOf(const QUrl& page) {
    // The file name without its last extension names the topic; completeBaseName keeps any inner
    // dots.
    const QString topic = QFileInfo(page.toLocalFile()).completeBaseName();
    const QList<QTreeWidgetItem*> found =
        struktur->findItems(topic, Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchCaseSensitive);
    QTreeWidgetItem* item = found.isEmpty() ? nullptr : found.first();
    // Already marked: nothing changes and no signal fires.
    if (item == struktur->currentItem())
        return;
    // Blocked so setCurrentItem does not reach strukturChange and load the page a second time.
    const QSignalBlocker quiet(struktur);
    struktur->setCurrentItem(item);
    // A null current item can leave the old row highlighted, so the selection is cleared as well.
    if (!item)
        struktur->clearSelection();
}

void Tinfoform::strukturChange(QTreeWidgetItem* current) {
    // A null item loads no page.
    if (current)
        visHjemmeside(current->text(0));
}

void Tinfoform::vis() {
    show();
    // raise and activateWindow bring a window that is already open to the front.
    raise();
    activateWindow();
}

void Tinfoform::HentOpt() {
    QString failure;
    const QPoint place = readHelpPlace(optFilnavn, &failure);
    // Only an existing but unreadable file is reported; a missing or malformed one gives the
    // default silently.
    if (!failure.isEmpty())
        dialogs_.inform(failure);
    // A place kept from a larger screen (or before a larger scaling) would
    // leave the window partly off this one.
    move(toolkit::placeOnScreens(place, toolkit::outerSize(this), toolkit::screenAreas()));
}

void Tinfoform::GemOpt() {
    // The place is a convenience: a file that cannot be written never keeps the window open.
    writeHelpPlace(optFilnavn, pos());
}

void Tinfoform::FormActivate() {
    // opstart makes this run once, however many shows and activations follow.
    if (!opstart)
        return;
    opstart = false;
    QTreeWidgetItemIterator it(struktur);
    // The iterator goes depth first, so skipping the first top-level topic lands on its first
    // child, "Velkommen"; making it current loads its page through strukturChange.
    if (*it)
        ++it;
    if (*it)
        struktur->setCurrentItem(*it);
    struktur->expandAll();
}

void Tinfoform::udfoldButtonClick() {
    struktur->expandAll();
}

void Tinfoform::sammenfoldButtonClick() {
    struktur->collapseAll();
}

bool Tinfoform::event(QEvent* event) {
    // Activation comes later than the show on some desktops; the first show
    // counts too, so a caller that shows the window and then turns to a page
    // finds "Velkommen" already handled.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void Tinfoform::changeEvent(QEvent* event) {
    // A palette change brings back the dimmed inactive colours, so they are copied again.
    if (event->type() == QEvent::PaletteChange)
        keepSelectionVisible();
    QWidget::changeEvent(event);
}

void Tinfoform::closeEvent(QCloseEvent* event) {
    GemOpt();
    // The close is always accepted, whether or not the place was written.
    event->accept();
}

} // namespace info

#include "moc_infoform.cpp"

#pragma once

#include <QStringList>
#include <QWidget>

class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace info {

class Dialogs;

// The topics of the help window's tree, in order; each has the page
// "<topic>.html" in the program folder's "Information".
QStringList helpTopics();

// The help window "Information": a fixed tree of topics beside the page of the
// chosen topic. The pages are local HTML files, one per topic, named after it,
// in the folder "Information" of the program folder. The window exists once for
// the whole run, is shown without waiting and remembers its place on the screen
// in the file of helpplace.h.
class Tinfoform : public QWidget {
    Q_OBJECT
public:
    // Both folders end with '/'.
    Tinfoform(const QString& ProgramDir, const QString& OptMappe, Dialogs& dialogs,
              QWidget* parent = nullptr);

    // Shows the page of the topic `S`; a topic without a page leaves the page shown.
    void visHjemmeside(const QString& S);
    // Shows the window, or brings it to the front when it is shown already.
    void vis();

    // Places the window from its place file, else at (30, 30).
    void HentOpt();
    // Writes the window's left and top edges to its place file.
    void GemOpt();
    // The first activation turns to "Velkommen" and unfolds the whole tree.
    void FormActivate();
    void udfoldButtonClick();
    void sammenfoldButtonClick();

    // True until the first activation has been handled.
    bool opstart = true;
    // The folder of the pages, ending with '/'.
    QString preUrl;
    QString optFilnavn;

    QToolButton* udfoldButton;
    QToolButton* sammenfoldButton;
    QTreeWidget* struktur;
    QTextBrowser* Web;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTree();
    void strukturChange(QTreeWidgetItem* current);
    void followLink(const QUrl& link);
    void markTopicOf(const QUrl& page);
    void keepSelectionVisible();

    Dialogs& dialogs_;
};

} // namespace info

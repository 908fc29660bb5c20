/*
 * Filters the contact list as the search field's text changes. textChanged builds a query, refresh
 * asks the index for matching folder names, or matches the captions while the index is not ready,
 * and showMatches installs the matching filter on the list binding. The index's signals run the
 * search again and update the info label through showState, which reads progress_. The selection
 * and scroll are saved when a search starts and given back by clear. detail caches, per folder
 * name, where a row matched, and eventFilter passes Escape, Enter and the paging keys from the
 * field to the list.
 */
#include "listsearch.h"

#include "contactlist/reopenfilerx.h"
#include "contactlist/reopenlistbinding.h"
#include "contactpanel.h"
#include "search/contactsearch.h"
#include "search/fold.h"
#include "search/matchplace.h"
#include "search/searchquery.h"
#include "toolkit/action.h"
#include "toolkit/application.h"
#include "toolkit/listbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

ListSearch::ListSearch(ContactPanel& panel, TReopenFilerX& Kontakter, ReopenListBinding& binding,
                       search::ContactSearch& index, QObject* parent)
    : QObject(parent), panel_(panel), Kontakter_(Kontakter), binding_(binding), index_(index) {
    // The action's parent is `parent`, not this object. Ctrl+F selects the field's whole text, so
    // what is typed next replaces the old query.
    soeg = new toolkit::Action(QStringLiteral("Kontaktlisten"), QStringLiteral("Søg i kontakterne"),
                               QKeySequence(Qt::CTRL | Qt::Key_F), parent);
    soeg->onExecute([this] {
        panel_.searchEdit->setFocus(Qt::ShortcutFocusReason);
        panel_.searchEdit->selectAll();
    });
    connect(panel_.searchEdit, &QLineEdit::textChanged, this, &ListSearch::textChanged);
    // Lets eventFilter see the field's key presses before the field handles them.
    panel_.searchEdit->installEventFilter(this);
    // refresh returns at once when there is no query, so index changes cost nothing outside a
    // search.
    connect(&index_, &search::ContactSearch::changed, this, &ListSearch::refresh);
    connect(&index_, &search::ContactSearch::readyChanged, this, [this] {
        // -1 means no build is being reported; refresh then recomputes byNames_, so the list
        // switches between name matching and index matching.
        progress_ = -1;
        refresh();
        showState();
    });
    connect(&index_, &search::ContactSearch::progress, this, [this](int done, int total) {
        // Integer percent, for example 37 done of 250 gives 3700 / 250 = 14; a total of 0 gives 0
        // rather than dividing by zero.
        progress_ = total > 0 ? done * 100 / total : 0;
        showState();
    });
}

ListSearch::~ListSearch() = default;

bool ListSearch::searching() const {
    return binding_.isFiltered();
}

// Returns the part of Filnavn after its last '/', so "a/b/Hans" gives "Hans"; with no '/'
// lastIndexOf is -1 and the whole path is returned; no entry gives an empty string.
QString ListSearch::nameOf(int index) const {
    const TReopenRec* r = Kontakter_.entry(index);
    if (!r)
        return {};
    // The folder's own name: the list's caption as the folder has it.
    const int cut = static_cast<int>(r->Filnavn.lastIndexOf(QLatin1Char('/')));
    return r->Filnavn.mid(cut + 1);
}

void ListSearch::textChanged(const QString& text) {
    auto query = std::make_unique<search::SearchQuery>(text);
    if (query->isEmpty()) {
        clear();
        return;
    }
    // Only the first text of a search saves the list's state; later keystrokes would otherwise
    // save the filtered list's selection and scroll.
    if (!searching()) {
        toolkit::ListBox* box = panel_.Kontaktliste;
        const TReopenRec* r = Kontakter_.entry(box->selectedIndex());
        selectedBefore_ = r ? r->Filnavn : QString();
        scrollBefore_ = box->verticalScrollBar()->value();
    }
    // The query is replaced only after the state is saved, because searching() is still false at
    // that point.
    query_ = std::move(query);
    refresh();
    showState();
}

void ListSearch::refresh() {
    if (!query_)
        return;
    // Recomputed on every run. details_ is emptied because a cached match place belongs to one
    // query and one index state.
    byNames_ = !index_.isReady();
    matches_.clear();
    details_.clear();
    if (!byNames_) {
        const QStringList names = index_.find(*query_);
        // Stored as a set so the filter can look up each row's folder name directly.
        matches_ = QSet<QString>(names.begin(), names.end());
    }
    showMatches();
}

void ListSearch::showMatches() {
    toolkit::ListBox* box = panel_.Kontaktliste;
    // A search run again keeps the match the user has moved to.
    const int selected = box->selectedIndex();
    if (byNames_) {
        // The filter lambdas read query_ and matches_ through `this`, so they always use the
        // current values.
        binding_.setFilter([this](const TReopenRec& r) {
            return query_->matches(search::foldedWords(r.Caption));
        });
    } else {
        binding_.setFilter([this](const TReopenRec& r) {
            // The same folder-name cut as nameOf, so the rows match the names returned by the
            // index.
            const int cut = static_cast<int>(r.Filnavn.lastIndexOf(QLatin1Char('/')));
            return matches_.contains(r.Filnavn.mid(cut + 1));
        });
    }
    // After the filter: only the matches are laid out in the new height.
    box->setItemHeight(byNames_ ? 19 : ContactRowPainter::kDetailedHeight);
    box->selectIndex(selected);
    toolkit::requestActionUpdate();
}

void ListSearch::clear() {
    if (!panel_.searchEdit->text().isEmpty()) {
        panel_.searchEdit->clear(); // comes back here with an empty text
        return;
    }
    // Saved before the reset. If no filter was set, the list was never changed and is left as it
    // is.
    const bool was = searching();
    query_.reset();
    matches_.clear();
    details_.clear();
    showState();
    if (!was)
        return;
    toolkit::ListBox* box = panel_.Kontaktliste;
    box->setItemHeight(19);
    binding_.setFilter({});
    const auto& entries = Kontakter_.entries();
    // Searches every entry for the saved file name; with duplicates the last one stays selected,
    // and an empty saved name selects nothing.
    for (size_t i = 0; i < entries.size(); ++i)
        if (!selectedBefore_.isEmpty() && entries[i].Filnavn == selectedBefore_)
            box->selectIndex(static_cast<int>(i));
    // The scroll is restored after the selection, so the saved value is the one that remains.
    box->verticalScrollBar()->setValue(scrollBefore_);
    toolkit::requestActionUpdate();
}

RowDetail ListSearch::detail(int index) const {
    // No detail line when there is no query or when only names are matched.
    if (!query_ || byNames_)
        return {};
    const QString name = nameOf(index);
    if (const auto it = details_.constFind(name); it != details_.constEnd())
        return *it;
    // Computed only on a cache miss, from the fields the index holds for that folder name.
    const search::MatchPlace place = search::matchPlace(index_.fields(name), *query_);
    RowDetail d{place.text, {}};
    for (const search::Mark& m : place.marks)
        d.marks << qMakePair(m.start, m.length);
    details_.insert(name, d);
    return d;
}

void ListSearch::showState() {
    QLabel* info = panel_.searchInfo;
    // A start with an index that is only being checked says nothing.
    if (index_.isReady() || (progress_ < 0 && !query_)) {
        info->hide();
        return;
    }
    info->setText(progress_ >= 0
                      ? QStringLiteral("Søgeindekset bygges (%1 %). Indtil da søges kun i "
                                       "navnene.")
                            .arg(progress_)
                      : QStringLiteral("Søgeindekset er ikke klar. Der søges kun i navnene."));
    info->show();
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the panel may be half destroyed when its field sends
    // its last events, and only key presses concern the search.
    if (event->type() != QEvent::KeyPress || watched != panel_.searchEdit)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    toolkit::ListBox* box = panel_.Kontaktliste;
    switch (key->key()) {
    case Qt::Key_Escape:
        // With an empty field Escape is not consumed, so it passes on to the field and its window.
        if (panel_.searchEdit->text().isEmpty())
            return false;
        clear();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed but does nothing outside a search or when no rows are shown.
        if (!searching() || box->count() == 0)
            return true;
        // With no selection, the row at itemIndex(0) is selected first, so Enter opens the first
        // match.
        if (box->selectedIndex() < 0)
            box->selectIndex(box->itemIndex(0));
        // The list receives the same key event, so it handles Enter exactly as if it had the
        // focus.
        QApplication::sendEvent(box, event);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The matches move under the field; the typing stays in it.
        QApplication::sendEvent(box, event);
        return true;
    default:
        // Every other key is typed in the field.
        return false;
    }
}

#include "moc_listsearch.cpp"

#pragma once

#include "contactlist/contactrowpainter.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class ContactPanel;
class ReopenListBinding;
class TReopenFilerX;
namespace search {
class ContactSearch;
class SearchQuery;
} // namespace search
namespace toolkit {
class Action;
}

// The search field above the contact list: as the user types, the list shows
// only the contacts that match, in its own order and within the list chosen,
// each with where it matched. Esc gives the list back as it was, Enter opens
// the selected match (the first when none is), the arrow keys move through the
// matches without leaving the field. Until the index is ready the search goes
// by the names alone and says so.
class ListSearch : public QObject {
    Q_OBJECT
public:
    ListSearch(ContactPanel& panel, TReopenFilerX& Kontakter, ReopenListBinding& binding,
               search::ContactSearch& index, QObject* parent);
    ~ListSearch() override;

    // "Søg" (Ctrl+F): to the search field.
    toolkit::Action* soeg;

    // Whether the list shows the matches of a search.
    bool searching() const;
    // The line under entry `index`'s name: where it matched.
    RowDetail detail(int index) const;

    // Empties the field and gives the list back as it was.
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged(const QString& text);
    // Runs the search shown again (the index or the list changed).
    void refresh();
    void showMatches();
    void showState();
    QString nameOf(int index) const;

    ContactPanel& panel_;
    TReopenFilerX& Kontakter_;
    ReopenListBinding& binding_;
    search::ContactSearch& index_;
    std::unique_ptr<search::SearchQuery> query_;
    QSet<QString> matches_; // contact folder names, from the index
    bool byNames_ = false;  // the index is not ready: matching the names
    mutable QHash<QString, RowDetail> details_;
    // The list as it was before the search: the selected contact and the scroll.
    QString selectedBefore_;
    int scrollBefore_ = 0;
    int progress_ = -1; // rebuilding: percent done
};

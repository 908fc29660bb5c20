/*
 * Connects a TReopenFilerX to a list box. Each listChanged rebuilds the box's rows, and a message
 * about an unreadable list file is shown through the dialogs. Clicks are checked against the file
 * system and passed on as signals carrying the entry's fields. An optional filter hides entries
 * without changing the list; the box is then given the list index of each row shown.
 */
#include "reopenlistbinding.h"

#include "info/dialogs.h"
#include "reopenfilerx.h"
#include "toolkit/listbox.h"

#include <QFileInfo>

ReopenListBinding::ReopenListBinding(TReopenFilerX* list, toolkit::ListBox* box,
                                     info::Dialogs& dialogs, QObject* parent)
    : QObject(parent), list_(list), box_(box), dialogs_(dialogs) {
    connect(list_, &TReopenFilerX::listChanged, this, &ReopenListBinding::MakeListeMenu);
    connect(list_, &TReopenFilerX::fileUnreadable, this,
            [this](const QString& message) { dialogs_.inform(message); });
    connect(box_, &toolkit::ListBox::userClicked, this, &ReopenListBinding::OnClickListe);
    connect(box_, &toolkit::ListBox::userDoubleClicked, this, &ReopenListBinding::OnDblClickListe);
    // Filled once here, because the list may already hold entries before any listChanged arrives.
    MakeListeMenu();
}

void ReopenListBinding::setFilter(Filter shown) {
    filter_ = std::move(shown);
    MakeListeMenu();
}

namespace {

// What the row markers show, for a screen reader to hear beside the caption.
QString listsOf(const TReopenRec& r) {
    QStringList lists;
    // An entry in neither list gives empty text; one in both gives "Favorit, Familie".
    if (r.Favorit == 1)
        lists << QStringLiteral("Favorit");
    if (r.Familie == 1)
        lists << QStringLiteral("Familie");
    return lists.join(QStringLiteral(", "));
}

} // namespace

void ReopenListBinding::MakeListeMenu() {
    QStringList captions;
    QStringList markers;
    std::vector<int> indexes;
    const auto& entries = list_->entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (filter_ && !filter_(entries[i]))
            continue;
        captions << entries[i].Caption;
        markers << listsOf(entries[i]);
        indexes.push_back(static_cast<int>(i));
    }
    // Without a filter every entry is shown in list order, so no index mapping is passed.
    if (filter_)
        box_->setShownCaptions(captions, std::move(indexes), markers);
    else
        box_->setCaptions(captions, markers);
    // Counts the rows shown, not all entries, and uses the singular form only for exactly one.
    box_->setAccessibleDescription(captions.size() == 1
                                       ? QStringLiteral("1 kontakt")
                                       : QStringLiteral("%1 kontakter").arg(captions.size()));
}

int ReopenListBinding::checkedSelection() const {
    const int i = box_->selectedIndex();
    const TReopenRec* r = list_->entry(i);
    // No entry at that index, as with no selection, gives -1 without a message.
    if (!r)
        return -1;
    // The entry's folder or file must still exist before it is passed on; a missing one is
    // reported and the click is dropped. itAndet entries are not checked.
    switch (list_->Itemtype) {
    case TItemtype::itBibliotek:
        if (!QFileInfo(r->Filnavn).isDir()) {
            dialogs_.inform(
                QStringLiteral("Mappen blev ikke fundet.\rSlet eventuelt elementet fra listen."));
            return -1;
        }
        break;
    case TItemtype::itFil:
        if (!QFileInfo(r->Filnavn).isFile()) {
            dialogs_.inform(
                QStringLiteral("Filen blev ikke fundet.\rSlet eventuelt elementet fra listen."));
            return -1;
        }
        break;
    case TItemtype::itAndet:
        break;
    }
    return i;
}

void ReopenListBinding::OnClickListe() {
    const int i = checkedSelection();
    if (i < 0)
        return;
    // checkedSelection returns only an index that has an entry, so entry() is not null here.
    const TReopenRec& r = *list_->entry(i);
    emit OnListeKlik(r.Caption, r.Filnavn, r.Favorit, r.Familie);
}

void ReopenListBinding::OnDblClickListe() {
    const int i = checkedSelection();
    if (i < 0)
        return;
    const TReopenRec& r = *list_->entry(i);
    emit OnDblListeKlik(r.Caption, r.Filnavn, r.Favorit, r.Familie);
}

#include "moc_reopenlistbinding.cpp"

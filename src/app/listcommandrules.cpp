#include "listcommandrules.h"

EnabledListCommands enabledListCommands(const ListCommandState& s) {
    EnabledListCommands e;
    // Contacts are only changed from the list of all contacts.
    if (s.listeNummer != 0)
        return e;
    const bool named = !s.nameEmpty;
    const bool chosen = s.selected >= 0;
    e.insertKontakt = s.renameOK && named;
    e.redigerKontakt = !s.renameOK && named && chosen && s.favFamOk;
    e.renameItem = s.renameOK && named && chosen;
    // An entry whose folder is gone cannot be clicked into the name field, but
    // can still be deleted: the message on clicking it says so.
    e.sletValgteItem = chosen && (!s.renameOK || !s.selectedHasFolder);
    e.alfaSorterListen = s.count > 1;
    // The matches of a search are not the whole list: deleting "all" of them
    // or moving one past contacts not shown would surprise.
    if (s.searching)
        return e;
    e.sletAlleItems = s.count > 0;
    e.ItemOp = s.selected > 0;
    e.itemNed = chosen && s.selected < s.count - 1;
    return e;
}

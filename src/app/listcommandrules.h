#pragma once

// What the list commands' enabling depends on, read from the panel and the list
// at the moment the idle-time update runs.
struct ListCommandState {
    int listeNummer = 0;           // 0 is the list of all contacts; the others only show
    int selected = -1;             // the selected row, -1 when none is selected
    int count = 0;                 // rows in the list box
    bool nameEmpty = true;         // the name field is empty
    bool renameOK = false;         // the name field no longer names the contact last clicked
    bool favFamOk = false;         // a flag box was clicked since that contact was clicked
    bool selectedHasFolder = true; // the selected entry's folder still exists
    bool searching = false;        // the list shows only the matches of a search
};

// Which list commands are enabled (sletAllePermanent follows sletAlleItems).
struct EnabledListCommands {
    bool insertKontakt = false;
    bool redigerKontakt = false;
    bool renameItem = false;
    bool sletValgteItem = false;
    bool sletAlleItems = false;
    bool alfaSorterListen = false;
    bool ItemOp = false;
    bool itemNed = false;
};

EnabledListCommands enabledListCommands(const ListCommandState& s);

#pragma once

// The user's choices the rest of the program reads whenever it needs them. The
// options dialog provides them; until it has read its file, the design values
// below stand.
class UserOptions {
public:
    virtual ~UserOptions() = default;
    // "Minimer til system bakken"
    virtual bool trayChecked() const { return true; }
    // "Minimer ved opstart"
    virtual bool minimerChecked() const { return false; }
    // "Spørg før handlinger udføres"
    virtual bool askChecked() const { return true; }
    // 0 hints on the status line, 1 hints as tooltips, 2 no hints.
    virtual int hintMode() const { return 1; }
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TReopenFilerX;

// Importing contacts from vCard files in two steps: a plan of every card found
// (the name each gets, clashes, cards that cannot be imported and why), which
// writes nothing and is shown to the user; then the cards the user kept,
// written as new contacts all at once (importwriter.h).
namespace vcardimport {

struct Row {
    QString file;     // the file the card came from
    int line = 0;     // the line of its BEGIN:VCARD (0: the file itself)
    QString cardName; // the card's name; a valid contact name once importable
    QString problem;  // set: the card cannot be imported, this is why
    QString warning;  // set: it imports, but its photo is left out, this is why
    // The name exists already (in the list, as a folder or earlier in this
    // import); the card then imports under `freeName` or is skipped.
    bool exists = false;
    QString freeName;
    bool chosen = true; // the user's choice
    // Where an importable card is read again when it is written: the file's
    // bytes as read (one copy, shared by the file's rows) and the card's
    // place among the file's cards. A row keeps only what the preview shows,
    // so that a large import holds the file once and no contact at all.
    QByteArray source;
    int card = -1;

    bool importable() const { return problem.isEmpty(); }
    // The name the contact gets.
    QString name() const { return exists ? freeName : cardName; }
};

// Where the contacts go and how their pictures are made.
struct Settings {
    QString KontaktMappe;
    QString ProgramDir;
    bool rounded = true; // the picture chooser's "Rundt billede"
};

// A file larger than this is refused without reading it (many cards with
// photos stay far below).
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

// Reads the files and plans every card; nothing is written. Names are taken
// by the entries of `Kontakter` (the list of all contacts), by the folders
// of the contacts folder and by earlier cards of the same import. A clash is
// set to be skipped until the user chooses otherwise.
QList<Row> plan(const QStringList& files, const TReopenFilerX& Kontakter, const Settings& settings);

} // namespace vcardimport

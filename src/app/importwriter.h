#pragma once

#include "contactlist/contactbatch.h"
#include "vcard/vcard.h"
#include "vcardimport.h"

#include <atomic>
#include <functional>

class TReopenFilerX;

namespace vcardimport {

// The new contact a row becomes, from its card: its card and memo files, and
// its picture with the picture settings when the card has a photo that can
// be used.
NewContact newContact(const Row& row, const vcard::Card& card, const Settings& settings);

// Writes the rows the user kept as new contacts through one ContactBatch:
// every file first (on any thread, the window stays responsive), the list
// once at the end. Each card is read again from the row's source as it is
// written, so no more than one contact is held at a time. A file that cannot
// be written ends the import with nothing imported; a cancel keeps the
// contacts written so far.
class Writer {
public:
    Writer(const QList<Row>& rows, const Settings& settings);

    int total() const { return int(chosen_.size()); }
    int written() const { return batch_.written(); }

    // Writes the contacts in file order until all are written, cancel() is
    // called or a file fails; then syncs them. Runs on a worker thread.
    void write();
    // Stops write() after the contact being written; callable from any thread.
    void cancel() { cancelled_ = true; }
    // After write(), on the list's thread: lists what was written. Returns the
    // Danish messages of what failed.
    QStringList finish(TReopenFilerX& list);
    // After finish(): the contacts now listed.
    QStringList listed() const { return batch_.names(); }

    // Called on the writing thread after each contact, with the number written.
    std::function<void(int)> afterContact;

private:
    bool stopped() const { return failed_ || cancelled_; }
    // Writes the kept rows from chosen_[next] on that share its source, in
    // one reading of it; returns where the next source begins.
    qsizetype writeSource(qsizetype next);
    void writeContact(const Row& row, const vcard::Card& card);

    QList<const Row*> chosen_;
    Settings settings_;
    ContactBatch batch_;
    std::atomic<bool> cancelled_{false};
    bool failed_ = false;
    QStringList skipped_;
};

} // namespace vcardimport

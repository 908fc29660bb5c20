/*
 * Keeps the contact entries in memory in display order and mirrors list 0 to the list file.
 * HentReopenFiler loads through readListFile and keeps the entries that pass the ListeNummer
 * filter. Most changing methods edit Ropen, save through GemReopenFiler and emit listChanged
 * through MakeListeMenu. GemReopenFiler does nothing for a filtered list or an empty file name,
 * and it throws after a failed load, so an empty or partial view never overwrites the file.
 */
#include "reopenfilerx.h"

#include "listfile.h"
#include "storage/textfile.h"
#include "textcompare.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

TReopenFilerX::TReopenFilerX(QObject* owner) : QObject(owner) {}

QStringList TReopenFilerX::captions() const {
    QStringList list;
    list.reserve(Antal());
    for (const TReopenRec& r : Ropen)
        list << r.Caption;
    return list;
}

bool TReopenFilerX::passesFilter(const TReopenRec& r) const {
    // List 3 holds the entries that are in neither list; a ListeNummer outside 0 to 3 loads
    // nothing.
    switch (ListeNummer) {
    case 0:
        return true;
    case 1:
        return r.Favorit == 1;
    case 2:
        return r.Familie == 1;
    case 3:
        return r.Favorit == 0 && r.Familie == 0;
    default:
        return false;
    }
}

void TReopenFilerX::HentReopenFiler() {
    // Cleared first, so a missing or unreadable file leaves the list empty.
    DeleteAllItems();
    std::vector<TReopenRec> read;
    const storage::ReadStatus status = readListFile(Itemfile, read);
    // A list file that is there but cannot be read must not be replaced by
    // the empty list shown in its place.
    fileUnread_ = status != storage::ReadStatus::Ok && status != storage::ReadStatus::Missing;
    if (fileUnread_)
        emit fileUnreadable(storage::readFailureMessage(Itemfile, status) +
                            QStringLiteral("\rListen gemmes ikke, før filen er rettet."));
    // Entries are moved rather than copied, since the local vector is thrown away afterwards.
    for (TReopenRec& r : read)
        if (passesFilter(r))
            Ropen.push_back(std::move(r));
    MakeListeMenu();
}

void TReopenFilerX::GemReopenFiler() {
    if (Itemfile.isEmpty() || ListeNummer != 0)
        return;
    // fileUnread_ stays set until HentReopenFiler reads the file; until then each saving method
    // throws here, after it has already changed Ropen in memory.
    if (fileUnread_)
        throw storage::FileError(
            QStringLiteral("Kontaktlisten gemmes ikke, fordi filen %1 ikke kunne læses.")
                .arg(Itemfile)
                .toStdString());
    writeListFile(Itemfile, Ropen);
}

int TReopenFilerX::findFileName(const QString& FNavn) const {
    for (int i = 0; i < Antal(); ++i)
        if (SameText(Ropen[i].Filnavn, FNavn))
            return i;
    return -1;
}

void TReopenFilerX::InsertItem(const QString& FNavn, const QString& MenuCaption, int erFavorit,
                               int erFamilie) {
    if (ListeNummer != 0)
        return;
    // A file list refuses a name that is not an existing regular file; other item types accept any
    // name.
    if (Itemtype == TItemtype::itFil && !QFileInfo(FNavn).isFile())
        return;
    // An entry with the same file name (SameText) is removed first, so inserting an existing
    // contact moves it to the top with the new caption and flags.
    const int old = findFileName(FNavn);
    if (old >= 0)
        Ropen.erase(Ropen.begin() + old);
    Ropen.insert(Ropen.begin(), TReopenRec{MenuCaption, FNavn, erFavorit, erFamilie});
    MakeListeMenu();
    GemReopenFiler();
}

void TReopenFilerX::InsertItems(const std::vector<TReopenRec>& items) {
    if (ListeNummer != 0 || items.empty())
        return;
    // Folder names compare as the list compares names: ASCII letters without case.
    QSet<QString> added;
    // asciiUpper makes "anne" and "ANNE" one key. Only old entries that match are dropped;
    // duplicates inside items stay.
    for (const TReopenRec& r : items)
        added.insert(asciiUpper(r.Filnavn));
    // Example: with Ropen B, C and items A, C, the result is A, the new C, B.
    std::vector<TReopenRec> list = items;
    list.reserve(items.size() + Ropen.size());
    for (const TReopenRec& r : Ropen)
        if (!added.contains(asciiUpper(r.Filnavn)))
            list.push_back(r);
    // Swapped in so that GemReopenFiler writes the new list; the second swap restores the old
    // entries, and listChanged is emitted only after the save succeeds.
    std::swap(list, Ropen);
    try {
        GemReopenFiler();
    } catch (...) {
        std::swap(list, Ropen);
        throw;
    }
    MakeListeMenu();
}

void TReopenFilerX::DeleteItem(const QString& FNavn) {
    DeleteItem(FNavn, true);
}

void TReopenFilerX::DeleteItem(const QString& FNavn, bool Opdater) {
    // An empty list returns before saving, so the file is not rewritten.
    if (Ropen.empty())
        return;
    const int i = findFileName(FNavn);
    if (i >= 0)
        Ropen.erase(Ropen.begin() + i);
    // With Opdater false, the change stays in memory and is not seen until a later save and
    // MakeListeMenu.
    if (Opdater) {
        GemReopenFiler();
        MakeListeMenu();
    }
}

void TReopenFilerX::DeleteItemByCaption(const QString& CapNavn) {
    if (Ropen.empty())
        return;
    const auto it = std::find_if(Ropen.begin(), Ropen.end(),
                                 [&](const TReopenRec& r) { return SameText(r.Caption, CapNavn); });
    if (it != Ropen.end())
        Ropen.erase(it);
    // Saves and refreshes even when no caption matched.
    GemReopenFiler();
    MakeListeMenu();
}

void TReopenFilerX::DeleteItem(int Index) {
    if (!validIndex(Index))
        return;
    Ropen.erase(Ropen.begin() + Index);
    GemReopenFiler();
    MakeListeMenu();
}

void TReopenFilerX::DeleteAllItems() {
    // Clears memory only; unlike DeleteAlleItems, it neither saves nor emits listChanged.
    Ropen.clear();
}

void TReopenFilerX::DeleteAlleItems() {
    DeleteAllItems();
    GemReopenFiler();
    MakeListeMenu();
}

void TReopenFilerX::DeleteItemFile() {
    if (!QFileInfo::exists(Itemfile))
        return;
    DeleteAllItems();
    // Itemfile is cleared with the file, so GemReopenFiler does nothing until a new name is set;
    // the views are not told.
    QFile::remove(Itemfile);
    Itemfile.clear();
}

bool TReopenFilerX::EksistererCaption(const QString& CapNavn) const {
    return std::any_of(Ropen.begin(), Ropen.end(),
                       [&](const TReopenRec& r) { return SameText(r.Caption, CapNavn); });
}

// The pointer is nullptr for a bad index and is valid only until Ropen next changes.
const TReopenRec* TReopenFilerX::entry(int Index) const {
    return validIndex(Index) ? &Ropen[Index] : nullptr;
}

QString TReopenFilerX::GetCaption(int Index) const {
    return validIndex(Index) ? Ropen[Index].Caption : QString();
}

QString TReopenFilerX::GetFilnavn(int Index) const {
    return validIndex(Index) ? Ropen[Index].Filnavn : QString();
}

void TReopenFilerX::SetCaption(int Index, const QString& NewCaption) {
    if (!validIndex(Index))
        return;
    Ropen[Index].Caption = NewCaption;
    MakeListeMenu();
    GemReopenFiler();
}

void TReopenFilerX::SetFilnavn(int Index, const QString& NewFilnavn) {
    if (!validIndex(Index))
        return;
    Ropen[Index].Filnavn = NewFilnavn;
    // Unlike SetCaption and SetCapFil, this emits no listChanged.
    GemReopenFiler();
}

void TReopenFilerX::SetCapFil(int Index, const QString& NewCaption, const QString& NewFilnavn) {
    if (!validIndex(Index))
        return;
    Ropen[Index].Caption = NewCaption;
    Ropen[Index].Filnavn = NewFilnavn;
    MakeListeMenu();
    GemReopenFiler();
}

bool TReopenFilerX::flytOp(int aIndex) {
    // The move is neither saved nor shown until the caller saves and calls MakeListeMenu.
    if (aIndex <= 0 || aIndex >= Antal())
        return false;
    std::swap(Ropen[aIndex - 1], Ropen[aIndex]);
    return true;
}

bool TReopenFilerX::flytNed(int aIndex) {
    // Only an entry with one below it moves: with 5 entries, indexes 0 to 3 move down and 4
    // returns false.
    if (aIndex < 0 || aIndex >= Antal() - 1)
        return false;
    std::swap(Ropen[aIndex], Ropen[aIndex + 1]);
    return true;
}

void TReopenFilerX::sorterListe() {
    if (Ropen.empty())
        return;
    // Stable, so entries with matching captions keep their order.
    std::stable_sort(Ropen.begin(), Ropen.end(), [](const TReopenRec& a, const TReopenRec& b) {
        return CompareText(a.Caption, b.Caption) < 0;
    });
    GemReopenFiler();
    MakeListeMenu();
}

void TReopenFilerX::MakeListeMenu() {
    emit listChanged();
}

#include "moc_reopenfilerx.cpp"

#pragma once

#include "reopenrec.h"

#include <QObject>
#include <QStringList>
#include <vector>

// The ordered list of entries and its list file, without any user interface.
//
// The list file (listfile.h) holds four lines per entry, top entry first.
// ListeNummer picks what HentReopenFiler loads: 0 all, 1 favourites, 2 family,
// 3 the others; only list 0 is ever saved or inserted into, so a filtered view
// never overwrites the file.
//
// MakeListeMenu is the point where views refresh: it emits listChanged().
class TReopenFilerX : public QObject {
    Q_OBJECT
public:
    explicit TReopenFilerX(QObject* owner = nullptr);

    int ListeNummer = 0;
    QString Itemfile;
    TItemtype Itemtype = TItemtype::itBibliotek;
    int Filantal = 24; // kept for the settings' sake; the list has no length limit

    int Antal() const { return static_cast<int>(Ropen.size()); }
    const std::vector<TReopenRec>& entries() const { return Ropen; }
    QStringList captions() const;

    // A list file that exists but cannot be read (not a regular file, too
    // large, no permission) gives an empty list, emits fileUnreadable, and
    // keeps GemReopenFiler from replacing it until a load succeeds.
    void HentReopenFiler();
    // Throws storage::FileError when the file cannot be written.
    void GemReopenFiler();
    void InsertItem(const QString& FNavn, const QString& MenuCaption, int erFavorit, int erFamilie);
    // Puts `items` on top in their order (the first on top), in place of the
    // entries of the same folders; saves once, then tells the views once. When
    // the file cannot be saved, the list stays as it was and FileError is thrown.
    void InsertItems(const std::vector<TReopenRec>& items);
    void DeleteItem(const QString& FNavn);
    void DeleteItem(const QString& FNavn, bool Opdater);
    void DeleteItemByCaption(const QString& CapNavn);
    void DeleteItem(int Index);
    void DeleteAllItems();
    void DeleteAlleItems();
    void DeleteItemFile();
    bool EksistererCaption(const QString& CapNavn) const;
    QString GetCaption(int Index) const;
    QString GetFilnavn(int Index) const;
    const TReopenRec* entry(int Index) const;
    void SetCaption(int Index, const QString& NewCaption);
    void SetFilnavn(int Index, const QString& NewFilnavn);
    void SetCapFil(int Index, const QString& NewCaption, const QString& NewFilnavn);
    bool flytOp(int aIndex);
    bool flytNed(int aIndex);
    void sorterListe();
    // Tells the views to show the entries again.
    void MakeListeMenu();

signals:
    void listChanged();
    // The Danish message for a list file that could not be read.
    void fileUnreadable(const QString& message);

private:
    bool validIndex(int i) const { return i >= 0 && i < Antal(); }
    bool passesFilter(const TReopenRec& r) const;
    int findFileName(const QString& FNavn) const;

    std::vector<TReopenRec> Ropen;
    bool fileUnread_ = false;
};

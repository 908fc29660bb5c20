#pragma once

#include <QString>

struct TKontaktInfo;
class CardHost;
class QMdiSubWindow;

// The main window's view of a contact card: how one is made, whether it holds
// unsaved changes, and its save command.
QMdiSubWindow* createCard(CardHost& host);
bool isCardSaved(const QMdiSubWindow* card);
void saveCard(QMdiSubWindow* card);
// The card's folder now has the name `caption`: the card takes it as its
// caption and paths, keeping what it shows.
void renameCard(QMdiSubWindow* card, const QString& caption);
// The card's recovery copy: written now, dropped (the user chose not to save),
// or shown in the card as unsaved edits.
void writeRecoveryCopy(QMdiSubWindow* card);
void dropRecoveryCopy(QMdiSubWindow* card);
void restoreEdits(QMdiSubWindow* card, const TKontaktInfo& info);

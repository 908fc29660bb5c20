#pragma once

class CardHost;
class QMdiSubWindow;

// The main window's view of a contact card: how one is made, whether it holds
// unsaved changes, and its save command.
QMdiSubWindow* createCard(CardHost& host);
bool isCardSaved(const QMdiSubWindow* card);
void saveCard(QMdiSubWindow* card);

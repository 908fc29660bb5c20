#pragma once

#include "vcardimport.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Importér kontakter": every card found, before anything is written. A row
// shows the name the contact gets and what happens to it; a name that exists
// already offers to skip the card or to import it under a free name; a card
// that cannot be imported says why. "Importér" goes on, "Annuller" writes
// nothing.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    // The rows' `chosen` follows the user's choices.
    ImportPreview(QList<vcardimport::Row>& rows, QWidget* parent);

    enum Column { Navn, Status, Kort };

    // For a row whose name exists: import it under the free name, or skip it.
    void choose(int row, bool chosen);
    int toImport() const;

    QTableWidget* tabel;
    QLabel* summary;
    QPushButton* importButton;
    QPushButton* cancelButton;

private:
    void fillRow(int row);
    void refresh();

    QList<vcardimport::Row>& rows_;
};

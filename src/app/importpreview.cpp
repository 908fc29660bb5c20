/*
 * Shows a dialog over a list of rows that the caller owns. The constructor fills one table row per
 * vcardimport::Row through fillRow. choose writes the user's choice back into that row's chosen
 * flag, updates the table and calls refresh. refresh recounts the rows for the summary and enables
 * "Importér" only while toImport counts at least one row. rows_ is a reference, so the caller's
 * list must stay alive while the dialog is in use.
 */
#include "importpreview.h"

#include "toolkit/screenfit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* cell(const QString& text, bool enabled) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    // A cell of a row that cannot be imported gets no flags, so it is drawn greyed and cannot be
    // focused. The tooltip shows the full text when the column is too narrow for it.
    item->setFlags(enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    return item;
}

} // namespace

ImportPreview::ImportPreview(QList<vcardimport::Row>& rows, QWidget* parent)
    : QDialog(parent), rows_(rows) {
    setWindowTitle(QStringLiteral("Importér kontakter"));
    auto* layout = new QVBoxLayout(this);
    summary = new QLabel(this);
    summary->setWordWrap(true);
    layout->addWidget(summary);

    tabel = new QTableWidget(int(rows.size()), 3, this);
    tabel->setHorizontalHeaderLabels(
        {QStringLiteral("Navn"), QStringLiteral("Status"), QStringLiteral("Kort")});
    tabel->verticalHeader()->hide();
    tabel->setAccessibleName(QStringLiteral("Kort fundet"));
    // Tab leaves the table for its choices and the buttons; the arrows move in it.
    tabel->setTabKeyNavigation(false);
    tabel->setSelectionMode(QAbstractItemView::NoSelection);
    // Only Status stretches; Navn and Kort are fitted to their contents once every row is filled.
    tabel->horizontalHeader()->setSectionResizeMode(Status, QHeaderView::Stretch);
    layout->addWidget(tabel, 1);
    for (int i = 0; i < rows.size(); ++i)
        fillRow(i);
    tabel->resizeColumnToContents(Navn);
    tabel->resizeColumnToContents(Kort);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    importButton = new QPushButton(QStringLiteral("Importér"), this);
    cancelButton = new QPushButton(QStringLiteral("Annuller"), this);
    importButton->setDefault(true);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    toolkit::fitToScreen(this, {760, 440}, toolkit::Sizing::Resizable);
    refresh();
}

void ImportPreview::fillRow(int i) {
    const vcardimport::Row& row = rows_.at(i);
    const QString source =
        row.line > 0
            ? QStringLiteral("%1, linje %2").arg(QFileInfo(row.file).fileName()).arg(row.line)
            : QFileInfo(row.file).fileName();
    const bool ok = row.importable();
    tabel->setItem(i, Navn, cell(row.cardName, ok));
    tabel->setItem(i, Kort, cell(source, ok));
    if (!ok) {
        tabel->setItem(i, Status,
                       cell(QStringLiteral("Kan ikke importeres: ") + row.problem, false));
        return;
    }
    const QString note = row.warning.isEmpty() ? QString() : QStringLiteral(" ") + row.warning;
    // A name with no clash gets a plain text cell; only a clashing name gets the combo box.
    if (!row.exists) {
        tabel->setItem(i, Status, cell(QStringLiteral("Importeres.") + note, true));
        return;
    }
    auto* choice = new QComboBox(tabel);
    choice->setAccessibleName(QStringLiteral("Hvad sker der med %1").arg(row.cardName));
    choice->addItem(QStringLiteral("Findes allerede: spring over"));
    choice->addItem(QStringLiteral("Findes allerede: importér som \"%1\"").arg(row.freeName) +
                    note);
    // Index 0 skips the card and index 1 imports it under freeName; the box starts from the row's
    // chosen flag.
    choice->setCurrentIndex(row.chosen ? 1 : 0);
    connect(choice, &QComboBox::currentIndexChanged, this,
            [this, i](int index) { choose(i, index == 1); });
    tabel->setCellWidget(i, Status, choice);
    // The cell under the choice is read out too, not as an empty cell.
    auto* under = new QTableWidgetItem;
    under->setData(Qt::AccessibleTextRole, QStringLiteral("Findes allerede"));
    tabel->setItem(i, Status, under);
}

void ImportPreview::choose(int i, bool chosen) {
    // Out-of-range rows and rows without a clash are ignored, so chosen changes only where a combo
    // box exists.
    if (i < 0 || i >= rows_.size() || !rows_[i].exists)
        return;
    rows_[i].chosen = chosen;
    if (auto* choice = qobject_cast<QComboBox*>(tabel->cellWidget(i, Status)))
        choice->setCurrentIndex(chosen ? 1 : 0);
    tabel->item(i, Navn)->setText(chosen ? rows_[i].freeName : rows_[i].cardName);
    tabel->resizeColumnToContents(Navn); // "Anna Jensen (2)" is wider than the name
    refresh();
}

int ImportPreview::toImport() const {
    int n = 0;
    for (const vcardimport::Row& row : rows_)
        n += row.importable() && row.chosen ? 1 : 0;
    return n;
}

void ImportPreview::refresh() {
    int clashing = 0, refused = 0, cards = 0, files = 0;
    for (const vcardimport::Row& row : rows_) {
        // For example, take one new card that is chosen, one clashing card that is skipped, one
        // refused card and one file without a card. The summary reads "3 kort fundet. 1
        // importeres, 1 findes allerede, 1 kan ikke importeres. 1 fil kan ikke bruges."
        const bool card = row.line > 0; // else a file that holds no card
        cards += card ? 1 : 0;
        files += card ? 0 : 1;
        clashing += row.importable() && row.exists ? 1 : 0;
        // A file row is counted under files and never under refused, even though it cannot be
        // imported.
        refused += card && !row.importable() ? 1 : 0;
    }
    QString text = QStringLiteral("%1 kort fundet. %2 importeres, %3 findes allerede, %4 kan "
                                  "ikke importeres.")
                       .arg(cards)
                       .arg(toImport())
                       .arg(clashing)
                       .arg(refused);
    if (files > 0)
        text += files == 1 ? QStringLiteral(" 1 fil kan ikke bruges.")
                           : QStringLiteral(" %1 filer kan ikke bruges.").arg(files);
    summary->setText(text);
    importButton->setEnabled(toImport() > 0);
}

#include "moc_importpreview.cpp"

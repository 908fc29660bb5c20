#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What the index knows of one contact: the texts of its folder, each under the
// heading the card shows it with, and the fingerprint of the files they came
// from (their sizes and modification times), by which a change made while the
// program was closed is found without reading the files.
namespace search {

struct Field {
    QString label; // the card's heading; empty for the contact's name
    QString value;
};

struct ContactDocument {
    QString name; // the contact folder's name
    QString signature;
    QList<Field> fields;

    // The words the contact is found by: every folded word of its texts and
    // the telephone numbers joined.
    QStringList words() const;
    // The fields as one stored text, and back.
    QString storedFields() const;
    static QList<Field> fieldsFromStored(const QString& stored);
};

// Every contact's folder name by its row id in the index: what the ids a
// query answers stand for.
using ContactNames = QHash<qint64, QString>;

// The sizes and modification times of the files the texts come from.
QString folderSignature(const QString& folder);
// Reads the contact folder `contactsFolder` + `name`: the name, the values
// and the memo texts under their headings, through the card's own reader.
ContactDocument readContactDocument(const QString& contactsFolder, const QString& name);

} // namespace search

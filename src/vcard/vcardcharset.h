#pragma once

#include <QByteArray>
#include <QString>

// The byte level of the reader: byte-order marks, quoted-printable and the
// character sets real cards are written in.
namespace vcard {

// The bytes without a UTF-8 byte-order mark; a UTF-16 file (with its mark)
// comes back as UTF-8.
QByteArray withoutByteOrderMark(const QByteArray& bytes);

// Undoes quoted-printable (=XX); a '=' not followed by two hex digits is kept.
QByteArray decodeQuotedPrintable(QByteArrayView bytes);

// Decodes in `charset` (UTF-8, ISO-8859-1, Windows-1252 or any other name Qt
// knows); without a known one: UTF-8 when the bytes are valid UTF-8, else
// Windows-1252, as old phones and mail programs write without saying so.
QString decodeText(QByteArrayView bytes, const QString& charset);

} // namespace vcard

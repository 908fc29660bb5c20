#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page every text file of the program is written in.
namespace storage::cp1252 {

// True when every character of `text` has a Windows-1252 byte.
bool canEncode(const QString& text);

// Encodes `text`; characters without a byte become '?'. Check canEncode first.
QByteArray encode(const QString& text);

// Decodes bytes. The five undefined bytes (0x81 0x8D 0x8F 0x90 0x9D) map to the
// C1 control characters of the same value, as Windows itself does.
QString decode(const QByteArray& bytes);

} // namespace storage::cp1252

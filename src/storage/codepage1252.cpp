/*
 * Converts between QString and Windows-1252 bytes using one 32-entry table for bytes 0x80..0x9F;
 * every other byte stands for the character of the same value. byteFor gives canEncode and encode
 * the reverse lookup, and decode indexes the table directly.
 */
#include "codepage1252.h"

#include <array>

namespace storage::cp1252 {
namespace {

// 0x80..0x9F; undefined code points keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // Linear search of the 32 entries: a character found at index i becomes byte 0x80 + i; one
    // found nowhere gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

bool canEncode(const QString& text) {
    for (QChar ch : text)
        if (byteFor(ch.unicode()) < 0)
            return false;
    return true;
}

QByteArray encode(const QString& text) {
    QByteArray out;
    // One byte per UTF-16 unit, so a surrogate pair becomes two '?' bytes.
    out.resize(text.size());
    char* dst = out.data();
    for (QChar ch : text) {
        const int b = byteFor(ch.unicode());
        *dst++ = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

QString decode(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *dst++ = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

} // namespace storage::cp1252

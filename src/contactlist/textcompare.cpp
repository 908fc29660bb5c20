/*
 * Compares two texts by their 16-bit code values after upper-casing only ASCII a-z, and builds the
 * folded key that matches that comparison.
 */
#include "textcompare.h"

#include <algorithm>

namespace {

char16_t folded(char16_t c) {
    // For example, 'q' (0x71) becomes 'Q' (0x51), while 'æ' lies above 'z' and stays as it is.
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

} // namespace

int CompareText(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.utf16());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = folded(pa[i]);
        const char16_t cb = folded(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When all shared characters match, the shorter text sorts first, so "ab" against "abc" gives
    // -1.
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

QString asciiUpper(const QString& text) {
    QString key = text;
    for (QChar& c : key)
        c = QChar(folded(c.unicode()));
    return key;
}

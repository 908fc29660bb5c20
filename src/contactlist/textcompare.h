#pragma once

#include <QString>

// The one comparison of contact names, tab texts and window captions:
// character by character on 16-bit code values after folding only the ASCII
// letters a-z to upper case. The locale plays no part, so "æble" and "Æble"
// differ and Danish letters sort by code value (Å < Æ < Ø, lower case after
// every capital).
int CompareText(const QString& a, const QString& b);

inline bool SameText(const QString& a, const QString& b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

// The text with its ASCII letters folded as CompareText folds them: two texts
// are SameText exactly when these are equal (a key for sets and hashes).
QString asciiUpper(const QString& text);

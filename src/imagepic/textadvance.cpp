/*
 * Measures text advances and keeps those of long texts while a TextAdvanceKept lives. Each
 * instance remembers the previous one in outer_ and its destructor restores it, so the newest
 * instance's tables are used and instances must end in reverse order. Texts shorter than kLong, or
 * any text measured while none is alive, go straight to QFontMetrics.
 */
#include "textadvance.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// Below this a text is laid out about as fast as it is compared.
constexpr qsizetype kLong = 256;

thread_local TextAdvanceKept* kept = nullptr;

} // namespace

TextAdvanceKept::TextAdvanceKept() : outer_(kept) {
    kept = this;
}

TextAdvanceKept::~TextAdvanceKept() {
    kept = outer_;
}

int textAdvance(const QFont& font, const QString& text) {
    TextAdvanceKept* k = kept;
    if (!k || text.size() < kLong)
        return QFontMetrics(font).horizontalAdvance(text);
    auto in = std::find_if(k->fonts_.begin(), k->fonts_.end(),
                           [&](const TextAdvanceKept::InFont& f) { return f.font == font; });
    if (in == k->fonts_.end())
        in = k->fonts_.insert(k->fonts_.end(), {font, {}});
    const auto found = in->advances.constFind(text);
    if (found != in->advances.constEnd())
        return *found;
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    in->advances.insert(text, advance);
    return advance;
}

#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <vector>

// The advance of `text` written in `font`, as QFontMetrics gives it.
int textAdvance(const QFont& font, const QString& text);

// While one lives on this thread, textAdvance keeps the advances of the
// long texts it measures, and gives them again for the same font and text
// without laying the text out again. Laying out the lines of the text tool,
// shortening each to its rectangle, aligning it and writing it each ask for
// the width of the whole line, and a line may be a million characters long.
class TextAdvanceKept {
public:
    TextAdvanceKept();
    ~TextAdvanceKept();
    TextAdvanceKept(const TextAdvanceKept&) = delete;
    TextAdvanceKept& operator=(const TextAdvanceKept&) = delete;

private:
    friend int textAdvance(const QFont& font, const QString& text);

    struct InFont {
        QFont font;
        QHash<QString, int> advances; // the keys share the callers' characters
    };
    std::vector<InFont> fonts_;
    TextAdvanceKept* outer_;
};

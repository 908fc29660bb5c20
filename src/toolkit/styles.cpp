#include "styles.h"

#include "messagebox.h"

#include <QApplication>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

namespace toolkit {
namespace {

struct StyleLook {
    const char* name;
    // window, base, alternate base, text, button, highlight, highlighted text
    QRgb window, base, altBase, text, button, highlight, highlightedText;
    const char* sheet;
};

const char* const kRoundButtons =
    "QPushButton { border: 1px solid palette(mid); border-radius: 4px; padding: 3px 10px; "
    "background: palette(button); }"
    "QPushButton:hover { border-color: palette(highlight); }"
    "QPushButton:default { border: 1px solid palette(highlight); }";

// "Windows" is handled apart: it restores the system's own style and palette.
const StyleLook kLooks[] = {
    {"Aqua Light Slate", 0xffdde3ea, 0xfff5f8fb, 0xffe7edf3, 0xff1f2a36, 0xffcfd8e2, 0xff2aa6b8,
     0xffffffff, ""},
    {"Iceberg Classico", 0xffe4edf5, 0xffffffff, 0xffeef4f9, 0xff0f2740, 0xffd3e1ee, 0xff4a7fb5,
     0xffffffff, ""},
    {"Sky", 0xffd6eaf8, 0xfffafdff, 0xffe9f4fc, 0xff10324f, 0xffbcdcf2, 0xff3d8fd6, 0xffffffff, ""},
    {"Smokey Quartz Kamri", 0xff4b4542, 0xff3a3533, 0xff433d3a, 0xffece4de, 0xff5a5350, 0xffb48a62,
     0xff1d1a19, ""},
    {"Windows10 Clear Day", 0xfff0f0f0, 0xffffffff, 0xfff7f7f7, 0xff000000, 0xffe1e1e1, 0xff0078d7,
     0xffffffff, ""},
    {"Windows11 Modern Light", 0xfff3f3f3, 0xffffffff, 0xfff9f9f9, 0xff1b1b1b, 0xfffbfbfb,
     0xff005fb8, 0xffffffff, kRoundButtons},
};

const QString kSystemLook = QStringLiteral("Windows");

QString& activeName() {
    static QString name = kSystemLook;
    return name;
}

// The look the desktop gave the program, kept before the first switch.
struct SystemLook {
    QString styleKey;
    QPalette palette;
};

const SystemLook& systemLook() {
    static const SystemLook look{qApp->style()->name(), qApp->palette()};
    return look;
}

// Built on the style's own palette, never on the one in force, so nothing of
// the previous look survives a switch.
QPalette paletteFor(const StyleLook& l, const QStyle& style) {
    QPalette p = style.standardPalette();
    const QColor text = QColor::fromRgb(l.text);
    const QColor button = QColor::fromRgb(l.button);
    p.setColor(QPalette::Window, QColor::fromRgb(l.window));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor::fromRgb(l.base));
    p.setColor(QPalette::AlternateBase, QColor::fromRgb(l.altBase));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, QColor::fromRgb(l.base));
    p.setColor(QPalette::ToolTipText, text);
    // Opaque in-between shades: the style draws some parts of disabled controls
    // with the text colour, and a translucent one there shows as a dark block.
    const QColor window = QColor::fromRgb(l.window);
    const auto towardWindow = [&](int percent) {
        const auto mix = [&](int a, int b) { return (a * (100 - percent) + b * percent) / 100; };
        return QColor(mix(text.red(), window.red()), mix(text.green(), window.green()),
                      mix(text.blue(), window.blue()));
    };
    p.setColor(QPalette::PlaceholderText, towardWindow(50));
    p.setColor(QPalette::Highlight, QColor::fromRgb(l.highlight));
    p.setColor(QPalette::HighlightedText, QColor::fromRgb(l.highlightedText));
    p.setColor(QPalette::Light, button.lighter(130));
    p.setColor(QPalette::Midlight, button.lighter(110));
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, button.darker(300));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, towardWindow(55));
    return p;
}

} // namespace

QStringList styleNames() {
    QStringList names{kSystemLook};
    for (const StyleLook& l : kLooks)
        names << QString::fromLatin1(l.name);
    return names;
}

QString activeStyleName() {
    return activeName();
}

bool setActiveStyle(const QString& name) {
    const SystemLook& system = systemLook();
    if (name == kSystemLook) {
        qApp->setStyleSheet(QString());
        qApp->setStyle(QStyleFactory::create(system.styleKey));
        qApp->setPalette(system.palette);
        activeName() = name;
        return true;
    }
    for (const StyleLook& l : kLooks) {
        if (name != QLatin1String(l.name))
            continue;
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        // Drawn pieces cached for the old colours must not come back.
        QPixmapCache::clear();
        qApp->setPalette(paletteFor(l, *fusion));
        qApp->setStyle(fusion);
        qApp->setStyleSheet(QString::fromLatin1(l.sheet));
        activeName() = name;
        return true;
    }
    // A name from a hand-edited file may be megabytes long; laying all of it
    // out in the message would stall the program.
    constexpr int kShownName = 100;
    const QString shown = name.size() > kShownName ? name.left(kShownName) + QChar(0x2026) : name;
    showErrorBox(QApplication::activeWindow(),
                 QStringLiteral("Designet \"%1\" findes ikke.").arg(shown));
    return false;
}

} // namespace toolkit

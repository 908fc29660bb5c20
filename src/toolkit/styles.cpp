#include "styles.h"

#include "contrasticon.h"
#include "focusring.h"
#include "messagebox.h"

#include <QApplication>
#include <QMdiArea>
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
    // The shading of buttons and list headers that gives the look its character.
    const char* sheet;
};

// Each look has its own ground, accent, button and header shading and list
// selection; every text colour keeps at least 4.5:1 contrast on its ground.
// "Windows" is handled apart: it restores the system's own style and palette.
const StyleLook kLooks[] = {
    {"Aqua Light Slate", 0xffc9d3dc, 0xfff3f6f9, 0xffe4eaf0, 0xff17222e, 0xffdbe3ea, 0xff12808f,
     0xffffffff,
     "QPushButton { border: 1px solid #7b8a99; border-radius: 11px; padding: 3px 14px;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:0.5 #e3eaf0,"
     " stop:1 #c9d4de); }"
     "QPushButton:hover, QPushButton:default { border-color: #12808f; }"
     "QPushButton:pressed { background: #b8c6d3; }"
     "QHeaderView::section { border: 0; border-right: 1px solid #a9b6c3;"
     " border-bottom: 1px solid #a9b6c3; padding: 3px 6px; background: qlineargradient(x1:0,"
     " y1:0, x2:0, y2:1, stop:0 #f4f7fa, stop:1 #d3dce5); }"},
    {"Iceberg Classico", 0xffd5e1ec, 0xffffffff, 0xffedf3f9, 0xff0b2540, 0xffc6d7e8, 0xff2f5f95,
     0xffffffff,
     "QPushButton { border: 2px outset #9fb8d1; padding: 3px 10px; background:"
     " qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f6f9fc, stop:1 #c6d7e8); }"
     "QPushButton:pressed { border-style: inset; }"
     "QPushButton:default { border-color: #2f5f95; }"
     "QHeaderView::section { border: 1px outset #9fb8d1; padding: 2px 6px; background:"
     " qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef4fa, stop:1 #c6d7e8); }"},
    {"Sky", 0xffbfe1f8, 0xfff8fcff, 0xffe3f2fc, 0xff0c2d4a, 0xffa9d4f2, 0xff1f6fb5, 0xffffffff,
     "QPushButton { border: 1px solid #5b9fd3; border-radius: 6px; padding: 3px 12px;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6f4fd, stop:1 #a9d4f2); }"
     "QPushButton:hover, QPushButton:default { border-color: #1f6fb5; }"
     "QPushButton:pressed { background: #8cc3ea; }"
     "QHeaderView::section { border: 0; border-bottom: 2px solid #5b9fd3; padding: 3px 6px;"
     " background: #d9eefc; }"},
    {"Smokey Quartz Kamri", 0xff3a3432, 0xff2a2523, 0xff332d2b, 0xffeee6df, 0xff4e4643, 0xffc29a6f,
     0xff1b1816,
     "QPushButton { border: 1px solid #6d625d; border-radius: 3px; padding: 3px 12px;"
     " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a514d, stop:1 #443d3a); }"
     "QPushButton:hover, QPushButton:default { border-color: #c29a6f; }"
     "QPushButton:pressed { background: #3a3432; }"
     "QHeaderView::section { border: 0; border-right: 1px solid #55504c;"
     " border-bottom: 1px solid #55504c; padding: 3px 6px; background: #2f2927; }"},
    {"Windows10 Clear Day", 0xfffafafa, 0xffffffff, 0xfff4f4f4, 0xff000000, 0xffe1e1e1, 0xffcce8ff,
     0xff000000,
     "QPushButton { border: 1px solid #adadad; padding: 3px 12px; background: #e1e1e1; }"
     "QPushButton:hover { border-color: #0078d7; background: #e5f1fb; }"
     "QPushButton:pressed { border-color: #005499; background: #cce4f7; }"
     "QPushButton:default { border: 2px solid #0078d7; }"
     "QHeaderView::section { border: 0; border-right: 1px solid #e5e5e5;"
     " border-bottom: 1px solid #e5e5e5; padding: 3px 6px; background: #ffffff; }"},
    {"Windows11 Modern Light", 0xffe9eef6, 0xfffbfbfb, 0xfff3f5f8, 0xff1b1b1b, 0xfffdfdfd,
     0xff005fb8, 0xffffffff,
     "QPushButton { border: 1px solid #d6d6d6; border-bottom-color: #b0b0b0; border-radius: 5px;"
     " padding: 4px 14px; background: #fdfdfd; }"
     "QPushButton:hover { background: #f6f6f6; }"
     "QPushButton:pressed { background: #f0f0f0; color: #5d5d5d; }"
     "QPushButton:default { border-color: #003e92; background: #005fb8; color: #ffffff; }"
     "QHeaderView::section { border: 0; border-bottom: 1px solid #e0e0e0; padding: 4px 8px;"
     " background: #fbfbfb; }"},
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

namespace {

// The system's own selection colour can be too pale for its white text: it is
// darkened (or, under dark text, lightened) until the text reads at 4.5:1.
QPalette withReadableSelection(QPalette p) {
    const QColor text = p.color(QPalette::HighlightedText);
    QColor ground = p.color(QPalette::Highlight);
    const bool lightText = relativeLuminance(text) > 0.5;
    for (int step = 0; step < 40 && contrastRatio(text, ground) < 4.5; ++step)
        ground = lightText ? ground.darker(110) : ground.lighter(110);
    p.setColor(QPalette::Highlight, ground);
    return p;
}

// A card area keeps the ground it was made with; it follows the new look.
void repaintCardAreas() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* area = qobject_cast<QMdiArea*>(widget))
            area->setBackground(qApp->palette().brush(QPalette::Dark));
}

} // namespace

bool setActiveStyle(const QString& name) {
    const SystemLook& system = systemLook();
    if (name == kSystemLook) {
        qApp->setStyleSheet(QString());
        qApp->setStyle(withFocusRing(QStyleFactory::create(system.styleKey)));
        qApp->setPalette(withReadableSelection(system.palette));
        repaintCardAreas();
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
        qApp->setStyle(withFocusRing(fusion));
        qApp->setStyleSheet(QString::fromLatin1(l.sheet));
        repaintCardAreas();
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

/*
 * Checks the palettes set by the toolkit styles: every style in styleNames() must give at least
 * 4.5:1 contrast for six text-on-ground colour pairs, each pair of styles must differ enough in
 * window and highlight colour, and the MDI area's background must follow a dark and a light style.
 * Colours are compared by relative luminance and by a per-channel distance computed in the
 * anonymous namespace.
 */
#include "testprogram.h"
#include "toolkit/styles.h"

#include <QApplication>
#include <QMdiArea>
#include <QPalette>
#include <QTest>
#include <cmath>

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The contrast ratio of two colours as the accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 on both sides keeps black from dividing by zero; the ratio runs from 1 for equal
    // colours to 21 for white on black, as 1.05 / 0.05.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Sum of absolute channel differences, from 0 for equal colours to 765 for black against white.
int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

class StylesTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsReadableInEveryStyle_data();
    void everyTextIsReadableInEveryStyle();
    void everyStyleLooksItsOwn();
    void cardAreaFollowsTheStyle();
    // Leaves the Windows style active after the last test.
    void cleanupTestCase() { toolkit::setActiveStyle(QStringLiteral("Windows")); }
};

void StylesTest::everyTextIsReadableInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    for (const QString& name : toolkit::styleNames())
        QTest::newRow(qPrintable(name)) << name;
}

void StylesTest::everyTextIsReadableInEveryStyle() {
    QFETCH(QString, style);
    QVERIFY(toolkit::setActiveStyle(style));
    const QPalette p = qApp->palette();
    const struct {
        const char* what;
        QPalette::ColorRole text, ground;
    } pairs[] = {
        {"window text", QPalette::WindowText, QPalette::Window},
        {"text", QPalette::Text, QPalette::Base},
        {"text on alternate rows", QPalette::Text, QPalette::AlternateBase},
        {"button text", QPalette::ButtonText, QPalette::Button},
        {"selected text", QPalette::HighlightedText, QPalette::Highlight},
        {"tool tips", QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (const auto& pair : pairs) {
        const double ratio =
            contrast(p.color(QPalette::Active, pair.text), p.color(QPalette::Active, pair.ground));
        // The row name and the ratio found are put in the message so a failure shows which pair
        // fell short.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(pair.what).arg(ratio)));
    }
}

// Two styles never share both their ground and their selection colour.
void StylesTest::everyStyleLooksItsOwn() {
    QMap<QString, QPalette> palettes;
    for (const QString& name : toolkit::styleNames()) {
        // Each style is applied in turn to read its palette, which leaves the last one active.
        QVERIFY(toolkit::setActiveStyle(name));
        palettes[name] = qApp->palette();
    }
    // std::next(a) visits each unordered pair once; with windows 20 apart and highlights 20 apart,
    // a pair just reaches the needed 40.
    for (auto a = palettes.cbegin(); a != palettes.cend(); ++a)
        for (auto b = std::next(a); b != palettes.cend(); ++b) {
            const int apart =
                distance(a->color(QPalette::Window), b->color(QPalette::Window)) +
                distance(a->color(QPalette::Highlight), b->color(QPalette::Highlight));
            QVERIFY2(apart >= 40, qPrintable(a.key() + " / " + b.key()));
        }
}

void StylesTest::cardAreaFollowsTheStyle() {
    QMdiArea area;
    QVERIFY(toolkit::setActiveStyle(QStringLiteral("Smokey Quartz Kamri")));
    // The area is made before the styles change, so its background must follow later style
    // switches: lightness under 80 for the dark style, over 80 for the light one.
    QVERIFY(area.background().color().lightness() < 80);
    QVERIFY(toolkit::setActiveStyle(QStringLiteral("Windows10 Clear Day")));
    QVERIFY(area.background().color().lightness() > 80);
}

ZK_TEST(StylesTest)
#include "tst_styles.moc"

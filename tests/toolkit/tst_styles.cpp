#include "iconcontrast.h"
#include "testprogram.h"
#include "toolkit/icons.h"
#include "toolkit/styles.h"

#include <QApplication>
#include <QMdiArea>
#include <QPalette>
#include <QTest>
#include <cmath>

namespace {

using iconcontrast::contrast;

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
    void everyIconStandsOutInEveryStyle_data();
    void everyIconStandsOutInEveryStyle();
    void everyStyleLooksItsOwn();
    void cardAreaFollowsTheStyle();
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
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(pair.what).arg(ratio)));
    }
}

void StylesTest::everyIconStandsOutInEveryStyle_data() {
    everyTextIsReadableInEveryStyle_data();
}

// Our icons, on the window and on a button, at the sizes the program shows.
void StylesTest::everyIconStandsOutInEveryStyle() {
    QFETCH(QString, style);
    QVERIFY(toolkit::setActiveStyle(style));
    const QPalette p = qApp->palette();
    for (int i = 0; i <= int(toolkit::Icon::Question); ++i)
        for (QPalette::ColorRole ground : {QPalette::Window, QPalette::Button})
            for (int side : {16, 24}) {
                const double share = iconcontrast::outlineStandingOut(
                    toolkit::icon(toolkit::Icon(i)), side, p.color(ground));
                QVERIFY2(share >= 0.9, qPrintable(QStringLiteral("icon %1 at %2 on %3: %4")
                                                      .arg(i)
                                                      .arg(side)
                                                      .arg(int(ground))
                                                      .arg(share)));
            }
}

// Two styles never share both their ground and their selection colour.
void StylesTest::everyStyleLooksItsOwn() {
    QMap<QString, QPalette> palettes;
    for (const QString& name : toolkit::styleNames()) {
        QVERIFY(toolkit::setActiveStyle(name));
        palettes[name] = qApp->palette();
    }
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
    QVERIFY(area.background().color().lightness() < 80);
    QVERIFY(toolkit::setActiveStyle(QStringLiteral("Windows10 Clear Day")));
    QVERIFY(area.background().color().lightness() > 80);
}

ZK_TEST(StylesTest)
#include "tst_styles.moc"

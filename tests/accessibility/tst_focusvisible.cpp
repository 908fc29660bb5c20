#include "accessiblewalk.h"
#include "testprogram.h"
#include "toolkit/styles.h"
#include "windowset.h"

#include <QApplication>
#include <QTest>

namespace {

// How many pixels differ clearly (by more than 96 over the three channels)
// between two renderings of one control.
int clearlyChanged(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                    std::abs(qBlue(p[x]) - qBlue(q[x])) >
                96)
                ++changed;
    }
    return changed;
}

QImage shot(QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The controls Tab stops at inside `root` (a window, or a card in the main
// window, which hands its focus on), in the order of the focus chain.
QList<QWidget*> tabStops(QWidget* root) {
    QList<QWidget*> stops;
    QWidget* window = root->window();
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && w != root && !w->size().isEmpty() && root->isAncestorOf(w))
            stops << w;
    return stops;
}

} // namespace

// A person at the keyboard sees where the focus is: in every style, every
// control of every window looks clearly different with the focus than without.
class FocusVisibleTest : public QObject {
    Q_OBJECT
private slots:
    void theFocusShowsInEveryStyle_data();
    void theFocusShowsInEveryStyle();
    void cleanupTestCase() { toolkit::setActiveStyle(QStringLiteral("Windows")); }
};

void FocusVisibleTest::theFocusShowsInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    for (const QString& name : toolkit::styleNames())
        QTest::newRow(qPrintable(name)) << name;
}

void FocusVisibleTest::theFocusShowsInEveryStyle() {
    QFETCH(QString, style);
    WindowSet set;
    QVERIFY(toolkit::setActiveStyle(style));
    QStringList unseen;
    for (const WindowSet::Window& w : set.windows()) {
        QWidget* root = w.make();
        root->window()->activateWindow();
        QVERIFY2(QTest::qWaitForWindowActive(root->window()), w.name);
        for (QWidget* c : tabStops(root)) {
            c->clearFocus();
            const QImage without = shot(c);
            // Reached by a key, not a click: most styles show the focus only
            // to the keyboard.
            c->setFocus(Qt::ShortcutFocusReason);
            const QImage with = shot(c);
            if (clearlyChanged(without, with) >= 12)
                continue;
            unseen << QString::fromUtf8(w.name);
            qWarning("%s: no focus seen on %s \"%s\"", w.name, c->metaObject()->className(),
                     qPrintable(accessiblewalk::nameOf(c)));
        }
    }
    unseen.removeDuplicates();
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral(", "))));
}

ZK_TEST(FocusVisibleTest)
#include "tst_focusvisible.moc"

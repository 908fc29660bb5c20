#include "app/contactpanel.h"
#include "testprogram.h"
#include "windowset.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

QString where(const QWidget* w) {
    QString name = w->accessibleName();
    if (const auto* label = qobject_cast<const QLabel*>(w); label && name.isEmpty())
        name = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && name.isEmpty())
        name = button->text();
    return QStringLiteral("%1 \"%2\" (%3 x %4)")
        .arg(QString::fromLatin1(w->metaObject()->className()),
             name.isEmpty() ? w->objectName() : name.left(40))
        .arg(w->width())
        .arg(w->height());
}

// Shown content that scrolls: a scroll area's content and the cards in the
// card area may lie beyond what is seen, the scroll bars reach them.
bool scrolls(const QWidget* parent) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

// Content of a scroll area that reaches past the shown part can be scrolled to.
bool reachable(const QWidget* content) {
    const auto* area =
        static_cast<const QAbstractScrollArea*>(content->parentWidget()->parentWidget());
    const QRect shown = area->viewport()->rect(), at = content->geometry();
    const bool wider = at.left() < shown.left() || at.right() > shown.right();
    const bool higher = at.top() < shown.top() || at.bottom() > shown.bottom();
    const auto scrollable = [](const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
        return policy != Qt::ScrollBarAlwaysOff && bar->maximum() > 0;
    };
    return (!wider || scrollable(area->horizontalScrollBar(), area->horizontalScrollBarPolicy())) &&
           (!higher || scrollable(area->verticalScrollBar(), area->verticalScrollBarPolicy()));
}

// The text a label or a button shows does not fit its box.
bool clipped(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return false;
        const QRect box = label->contentsRect();
        if (label->wordWrap())
            return label->heightForWidth(box.width()) > box.height();
        return label->minimumSizeHint().width() > label->width() ||
               label->fontMetrics().height() > box.height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const QString text = QString(button->text()).remove(u'&');
        if (text.isEmpty() || (button->inherits("QToolButton") && !button->icon().isNull()))
            return false;
        const int textWidth = button->fontMetrics().horizontalAdvance(text);
        if (button->inherits("QPushButton") || button->inherits("QToolButton"))
            return textWidth + 4 > button->width();
        return button->sizeHint().width() > button->width();
    }
    return false;
}

// Everything wrong with `window` on its screen: the window beyond the
// screen's usable area, a control beyond the box that shows it, a text
// clipped.
QStringList misfits(QWidget* window) {
    QStringList found;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()))
        found << QStringLiteral("window %1 x %2 at %3, %4 beyond the screen %5 x %6")
                     .arg(window->frameGeometry().width())
                     .arg(window->frameGeometry().height())
                     .arg(window->frameGeometry().x())
                     .arg(window->frameGeometry().y())
                     .arg(screen.width())
                     .arg(screen.height());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        QWidget* parent = w->parentWidget();
        if (!scrolls(parent) && !parent->rect().contains(w->geometry()))
            found << QStringLiteral("%1 outside %2").arg(where(w), where(parent));
        if (scrolls(parent) && !reachable(w))
            found << QStringLiteral("%1 beyond its area, without a scroll bar").arg(where(w));
        if (clipped(w))
            found << QStringLiteral("%1 clips its text (needs %2 x %3)")
                         .arg(where(w))
                         .arg(w->sizeHint().width())
                         .arg(w->sizeHint().height());
    }
    return found;
}

} // namespace

// On a 1366 × 768 screen, at 100 % and at 200 % (CTest runs this program
// again with QT_SCALE_FACTOR=2: 683 × 384 units), every window lies on the
// screen, every control can be seen or scrolled to, and no text is cut off.
class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFits();
};

void ScreenFitTest::everyWindowFits() {
    WindowSet set;
    QStringList wrong;
    for (const WindowSet::Window& w : set.windows()) {
        const QStringList found = misfits(w.make()->window());
        for (const QString& misfit : found)
            qWarning("%s: %s", w.name, qPrintable(misfit));
        if (!found.isEmpty())
            wrong << QString::fromUtf8(w.name);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

// Where the design fits the screen, every window keeps the size it was drawn
// at, and the main window's controls their widths.
class DesignSizeTest : public QObject {
    Q_OBJECT
private slots:
    void theDesignStandsWhereItFits();
};

void DesignSizeTest::theDesignStandsWhereItFits() {
    const QHash<QString, QSize> designs{
        {QStringLiteral("hovedvindue"), {883, 601}},
        {QStringLiteral("billedvalg"), {867, 554}},
        {QStringLiteral("billedbehandling"), {1100, 720}},
        {QStringLiteral("indstillinger"), {606, 378}},
        {QStringLiteral("hjælp"), {804, 581}},
        {QStringLiteral("import"), {760, 440}},
    };
    WindowSet set;
    for (const WindowSet::Window& w : set.windows())
        if (const QString name = QString::fromUtf8(w.name); designs.contains(name))
            QCOMPARE(w.make()->window()->size(), designs[name]);
    const ContactPanel& panel = *set.main.form->panel;
    QCOMPARE(panel.listebut1->width(), 44);
    QCOMPARE(panel.favoritCheck->width(), 72);
    QCOMPARE(panel.familieCheck->width(), 72);
}

ZK_TEST(ScreenFitTest)
ZK_TEST(DesignSizeTest)
#include "tst_screenfit.moc"

/*
 * Watches every event of the application and, on each mouse Enter, hands the handler the long form
 * of the nearest tooltip found walking up to the window.
 */
#include "hinttracker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace toolkit {

HintTracker::HintTracker(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

QString HintTracker::longHint(const QString& hint) {
    const int bar = hint.indexOf(u'|');
    // "Save|Saves the list" gives "Saves the list"; a hint without a bar is returned whole.
    return bar < 0 ? hint : hint.mid(bar + 1);
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Enter || !handler_ || !watched->isWidgetType())
        return false;
    QString hint;
    for (auto* w = static_cast<QWidget*>(watched); w; w = w->parentWidget()) {
        hint = w->toolTip();
        if (!hint.isEmpty() || w->isWindow())
            break;
    }
    handler_(longHint(hint));
    return false;
}

} // namespace toolkit

#include "moc_hinttracker.cpp"

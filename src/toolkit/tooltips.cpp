/*
 * Tooltips are switched off per widget by a property. One application-wide event filter swallows
 * the tooltip events of any widget whose own or an ancestor's property is set.
 */
#include "tooltips.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace toolkit {
namespace {

const char* const kOff = "zkTooltipsOff";

// One filter for the whole application: it swallows tooltip events of windows
// whose tooltips are switched off.
class TooltipFilter : public QObject {
public:
    static void ensure() {
        // Created and installed on the first call only.
        static TooltipFilter* filter = [] {
            auto* f = new TooltipFilter;
            f->setParent(qApp);
            qApp->installEventFilter(f);
            return f;
        }();
        (void)filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        // Walking up the parents lets one property on a window cover all its children.
        for (auto* w = static_cast<QWidget*>(watched); w; w = w->parentWidget())
            if (w->property(kOff).toBool())
                return true;
        return false;
    }
};

} // namespace

void setTooltipsShown(QWidget* window, bool shown) {
    TooltipFilter::ensure();
    window->setProperty(kOff, !shown);
}

bool tooltipsShown(const QWidget* window) {
    // Reads only this widget's own property, not its ancestors'.
    return !window->property(kOff).toBool();
}

} // namespace toolkit

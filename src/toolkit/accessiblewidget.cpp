/*
 * Gives widgets that draw themselves an accessible role and a description computed when it is
 * asked for. setAccessibleRole stores the role in a dynamic property and, on its first call,
 * installs a factory that builds a DrawnWidget interface for any widget carrying that property.
 * setAccessibleDescriber attaches a named child QObject whose function DrawnWidget calls for the
 * description. A Button role also gets a press action delivered as a Space key press and release.
 */
#include "accessiblewidget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace toolkit {
namespace {

const char* const kRoleProperty = "toolkit.accessibleRole";

// Holds a widget's describer; a child, so it goes with the widget.
class Describer : public QObject {
public:
    // The object name is what describerOf searches for; as a child, the describer is deleted with
    // its widget.
    Describer(QWidget* widget, std::function<QString()> describe)
        : QObject(widget), describe_(std::move(describe)) {
        setObjectName(QStringLiteral("toolkit.describer"));
    }
    QString text() const { return describe_(); }

private:
    std::function<QString()> describe_;
};

// Direct children only, so a describer that belongs to a child widget is never taken for this one.
const Describer* describerOf(const QObject* widget) {
    return widget->findChild<const Describer*>(QStringLiteral("toolkit.describer"),
                                               Qt::FindDirectChildrenOnly);
}

class DrawnWidget : public QAccessibleWidget {
public:
    DrawnWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        // A description set explicitly on the widget wins; the describer answers only when that
        // description is empty.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            if (const Describer* d = describerOf(widget()))
                return d->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action goes first in the list for buttons, ahead of the base class's actions.
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // The press may delete the widget, so the guarded pointer keeps the release from reaching
        // a deleted widget.
        QPointer<QWidget> w = widget();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            if (w)
                QCoreApplication::sendEvent(w, &key);
        }
    }
};

QAccessibleInterface* drawnWidgetFactory(const QString&, QObject* object) {
    // Returning null for widgets without the role property leaves them to Qt's usual interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new DrawnWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // A function-local static runs the installation once per process, on the first call from any
    // thread.
    static const bool installed = [] {
        QAccessible::installFactory(drawnWidgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
    // An interface made before (a name set first asks for one) goes, so the
    // next question gets the role.
    if (QAccessible::isActive())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
            made && made->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleDescriber(QWidget* widget, std::function<QString()> describe) {
    // Replaces any earlier describer, so only one child with that name is ever found; deleting
    // null does nothing.
    delete describerOf(widget);
    new Describer(widget, std::move(describe));
}

void announceDescriptionChanged(QWidget* widget) {
    // With no assistive technology listening, no event is built.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace toolkit

/*
 * Derives an accent colour that stands out 3:1 from both grounds and paints the two-line focus
 * ring with it. FocusRingStyle wraps a base style: it replaces the base's focus rectangles with
 * the ring and adds the ring after the base has drawn framed scroll areas, push buttons and combo
 * boxes, each only when the focus arrived by keyboard.
 */
#include "focusring.h"

#include "contrasticon.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace toolkit {
namespace {

// Both flags are needed: the control holds the focus and the focus came from the keyboard.
bool shownToTheKeyboard(const QStyleOption* option) {
    return option && (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

class FocusRingStyle : public QProxyStyle {
public:
    explicit FocusRingStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // As the styles do: a click shows no focus, the keyboard does.
        if (option->state & State_KeyboardFocusChange)
            drawFocusRing(*painter, option->rect, option->palette);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The base style draws first, so the ring lies on top of its frame or button.
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!shownToTheKeyboard(option))
            return;
        // A list or text area with the focus: the ring on its frame.
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget))
            drawFocusRing(*painter, option->rect, option->palette);
        // Some styles show the default button and the focused one alike.
        if (element == CE_PushButton)
            drawFocusRing(*painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                          option->palette);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && shownToTheKeyboard(option))
            drawFocusRing(*painter, option->rect, option->palette);
    }
};

} // namespace

QColor focusColour(const QPalette& palette) {
    QColor colour = palette.color(QPalette::Highlight);
    const QColor window = palette.color(QPalette::Window), base = palette.color(QPalette::Base);
    const bool darkGround = window.lightness() < 128;
    // Each step brightens or darkens by 15%, away from the window's ground, for at most 40 steps;
    // a colour still under 3:1 after that is used as it stands.
    for (int step = 0;
         step < 40 && std::min(contrastRatio(colour, window), contrastRatio(colour, base)) < 3.0;
         ++step)
        colour = darkGround ? colour.lighter(115) : colour.darker(115);
    return colour;
}

void drawFocusRing(QPainter& painter, const QRect& rect, const QPalette& palette) {
    // Under 4 pixels there is no room for two lines inside the box.
    if (rect.width() < 4 || rect.height() < 4)
        return;
    painter.save();
    // Without antialiasing the 1-pixel lines land on whole pixels; a pen-drawn rectangle covers
    // width + 1, hence the -1 adjustments.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusColour(palette), 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(palette.color(QPalette::Base), 1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
    painter.restore();
}

QStyle* withFocusRing(QStyle* base) {
    return new FocusRingStyle(base);
}

} // namespace toolkit

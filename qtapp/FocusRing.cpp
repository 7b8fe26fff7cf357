// The focus ring.
#include "FocusRing.h"

#include <QPainter>
#include <QStyleOption>

#include "Layout.h"

namespace tovalesk {

// The base style is left null, so the proxy works over the application's default style.
FocusRingStyle::FocusRingStyle() : QProxyStyle(nullptr) {}

namespace {

// Focus that came from the keyboard: the style shows it then only.
bool KeyboardFocus(const QStyleOption& option) {
    // Both flags are needed: a widget focused by a mouse click also has State_HasFocus, and only
    // keyboard navigation adds State_KeyboardFocusChange.
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

}  // namespace

QColor FocusRingColour() { return {FocusMarkerColor.Red, FocusMarkerColor.Green, FocusMarkerColor.Blue}; }

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    // Only the style's own focus frame is replaced; every other primitive is drawn by the base
    // style unchanged.
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    DrawFocusRing(*painter, option->rect);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Drawn after the base control so that the ring lies on top of the button's own painting.
    if (element == CE_PushButton && KeyboardFocus(*option)) DrawFocusRing(*painter, option->rect);
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const bool marked = control == CC_ComboBox || control == CC_Slider || control == CC_ToolButton;
    // Other complex controls get no ring here.
    if (marked && KeyboardFocus(*option)) DrawFocusRing(*painter, option->rect);
}

void DrawFocusRing(QPainter& painter, const QRect& around) {
    // Two pixels on each side, inside the rectangle.
    const QColor colour = FocusRingColour();
    // QRect::bottom() is top + height - 1, so bottom() - 1 starts the lower strip two rows up: top
    // 0, height 20 gives rows 18 and 19. Corners are filled twice, in one colour.
    painter.fillRect(QRect(around.left(), around.top(), around.width(), 2), colour);
    painter.fillRect(QRect(around.left(), around.bottom() - 1, around.width(), 2), colour);
    painter.fillRect(QRect(around.left(), around.top(), 2, around.height()), colour);
    painter.fillRect(QRect(around.right() - 1, around.top(), 2, around.height()), colour);
}

}  // namespace tovalesk

// The keyboard focus, drawn so that it can be seen: a solid ring of two
// pixels in the window's dark blue, on the light orange, blue and grey the
// windows are made of (Qt's own ring is a pale blue line, hard to find).
#pragma once

#include <QProxyStyle>
#include <QRect>

class QPainter;

namespace tovalesk {

// The ring, inside `around`.
void DrawFocusRing(QPainter& painter, const QRect& around);

// Every widget's focus ring drawn so, in a program that sets it as its
// style before its first widget. (The main window draws its own, on its
// option buttons alone: a second style costs its start.)
class FocusRingStyle : public QProxyStyle {
public:
    // Over the application's own style.
    FocusRingStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    // The controls the style marks with its own highlight instead: a push
    // button, a tool button, a list to choose from, a slider.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// The focus ring's colour, the same dark blue as the window's focus marker.
QColor FocusRingColour();

}  // namespace tovalesk

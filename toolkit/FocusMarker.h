// How a control with a sunken 2-pixel border shows that it has the keyboard
// focus: the inner line of its border turns the dark blue of a selection,
// which stands out on the window's light blue and leaves the control's
// contents (a picture, a text) untouched.
#pragma once

#include <QPainter>
#include <QWidget>

#include "Border.h"
#include "Layout.h"

namespace tovalesk {

inline void DrawFocusMarker(QWidget& widget, QPainter& painter) {
    if (!widget.hasFocus()) return;
    FillOutline(painter, widget.rect().adjusted(1, 1, -1, -1),
                QColor(FocusMarkerColor.Red, FocusMarkerColor.Green, FocusMarkerColor.Blue));
}

}  // namespace tovalesk

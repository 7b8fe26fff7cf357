// Borders drawn with solid fills. A one-pixel line goes through Qt's line
// stroker pixel by pixel; a fill of the same pixels is one span per row, so
// the window's frames cost next to nothing to draw, at start and on every
// tick that repaints a picture box.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace tovalesk {

// The one-pixel outline along the inside of `rect`: the pixels that a
// one-pixel pen draws for rect.adjusted(0, 0, -1, -1).
void FillOutline(QPainter& painter, const QRect& rect, const QColor& color);

// A sunken panel `lineWidth` pixels wide along the inside of `rect`, in the
// palette's dark colour above and left and its light colour below and right:
// the pixels that qDrawShadePanel draws for a sunken panel without a fill.
void DrawSunkenPanel(QPainter& painter, const QRect& rect, const QPalette& palette, int lineWidth);

// A frame's border where the style would draw it as Qt's shaded panel: a
// sunken panel under the Fusion style. Says whether it drew; where it did
// not, the frame's own drawFrame asks the style.
bool DrawShadedFrameBorder(const QFrame& frame, QPainter& painter);

}  // namespace tovalesk

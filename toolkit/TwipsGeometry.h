// Twips become pixels here and nowhere else in the window's code.
#pragma once

#include <QRect>
#include <QSize>

#include "Twips.h"

namespace tovalesk {

// The pixel rectangle whose edges are the rounded edges of the twips one.
inline QRect TwipsToPixelRect(int left, int top, int width, int height) {
    const int x0 = TwipsToPixels(left);
    const int y0 = TwipsToPixels(top);
    return {x0, y0, TwipsToPixels(left + width) - x0, TwipsToPixels(top + height) - y0};
}

inline QSize TwipsToPixelSize(int width, int height) { return {TwipsToPixels(width), TwipsToPixels(height)}; }

inline int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace tovalesk

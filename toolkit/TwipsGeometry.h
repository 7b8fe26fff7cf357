// The window's twips as Qt's pixel geometry, through the one conversion in
// Twips.h.
#pragma once

#include <QRect>
#include <QSize>

#include "Twips.h"

namespace tovalesk {

// The pixel rectangle whose edges are the rounded edges of the twips one.
inline QRect TwipsToPixelRect(int left, int top, int width, int height) {
    const PixelRect rect = TwipsRectToPixels(left, top, width, height);
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

inline QSize TwipsToPixelSize(int width, int height) { return {TwipsToPixels(width), TwipsToPixels(height)}; }

inline int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace tovalesk

// Twips to pixels: the one place where twips become pixels. The window's
// controls, its canvas, the in-memory canvas of the companion tools and the
// test stand-ins all convert through these functions and no others.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "TraversalState.h"

namespace tovalesk {

inline constexpr int TwipsPerPixel = 15;
// A picture box's sunken border, in pixels on each side.
inline constexpr int PictureBoxBorderPixels = 2;

// A pixel edge for a position in twips: the nearest pixel boundary, halves
// downwards, so that a span [start, end) covers exactly the pixels whose
// centres lie in it. Every edge of every rectangle goes through this one
// monotone rounding, so two rectangles that meet on a half-twip midline meet
// on the same pixel boundary, with no gap and no row painted twice.
inline double TwipsToPixelEdge(double twips) { return std::ceil(twips / TwipsPerPixel - 0.5); }

// A length in twips as whole pixels, for sizes that are multiples of 15.
inline int TwipsToPixels(double twips) { return static_cast<int>(TwipsToPixelEdge(twips)); }

// The pixels [Begin, End) that a span covers on a picture `extent` pixels
// long, clipped to it: a span that starts before the picture or runs past it
// keeps the pixels it covers, never shifted or stretched.
struct PixelSpan {
    int Begin = 0;
    int End = 0;

    int Length() const { return End - Begin; }
    bool Empty() const { return End <= Begin; }
};

inline PixelSpan ClipToPixels(double start, std::optional<double> length, int extent) {
    if (!length) return {0, extent};  // an absent size is the picture's full size
    const auto clip = [extent](double edge) { return static_cast<int>(std::clamp(edge, 0.0, double(extent))); };
    const int begin = clip(TwipsToPixelEdge(start));
    const int end = clip(TwipsToPixelEdge(start + *length));
    return {begin, std::max(begin, end)};
}

struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A control's rectangle, given in twips, as pixels: each edge is rounded on
// its own, so that controls that meet in twips meet in pixels.
inline PixelRect TwipsRectToPixels(int left, int top, int width, int height) {
    const int x0 = TwipsToPixels(left);
    const int y0 = TwipsToPixels(top);
    return {x0, y0, TwipsToPixels(left + width) - x0, TwipsToPixels(top + height) - y0};
}

// The part of a reveal rectangle that lies on a picture of the given size.
inline PixelRect RevealRectToPixels(const RevealRect& rect, int pictureWidth, int pictureHeight) {
    const auto width = rect.Width ? std::optional<double>(double(*rect.Width)) : std::nullopt;
    const auto height = rect.Height ? std::optional<double>(double(*rect.Height)) : std::nullopt;
    const PixelSpan x = ClipToPixels(rect.Left, width, pictureWidth);
    const PixelSpan y = ClipToPixels(rect.Top, height, pictureHeight);
    return {x.Begin, y.Begin, x.Length(), y.Length()};
}

// The state between traversals for a second picture of `width` x `height`
// pixels: the start counters, and the traversal's extent, which is the second
// picture box's outer size, its border included, in twips.
inline TraversalState IdleTraversalState(int pictureWidth, int pictureHeight) {
    TraversalState state;
    state.SourceWidth = float((pictureWidth + 2 * PictureBoxBorderPixels) * TwipsPerPixel);
    state.SourceHeight = float((pictureHeight + 2 * PictureBoxBorderPixels) * TwipsPerPixel);
    return state;
}

}  // namespace tovalesk

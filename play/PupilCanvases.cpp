// The two canvases of a check: the engine's and the pupil's, at the tick
// that shows the verdict.
#include <algorithm>
#include <cstddef>

#include "PupilCheck.h"

namespace tovalesk {
namespace {

// Puts the first `ticks` ticks of a run into one list of picture rectangles, in paint order; a run
// shorter than `ticks` gives all it has.
std::vector<PixelRect> InPixels(const std::vector<std::vector<PupilRect>>& run, std::size_t ticks, bool pixels,
                                int width, int height) {
    std::vector<PixelRect> rects;
    for (std::size_t t = 0; t < std::min(ticks, run.size()); ++t) {
        for (const PupilRect& rect : run[t]) rects.push_back(PupilRectToPixels(rect, pixels, width, height));
    }
    return rects;
}

}  // namespace

PixelRect PupilRectToPixels(const PupilRect& rect, bool pixels, int pictureWidth, int pictureHeight) {
    // In pixels the pupil's numbers are already on the picture: each side is clamped and
    // truncated, so Left 10.7 and Width 5 on a 12-pixel-wide picture give the span 10 to 12. In
    // twips, ClipToPixels converts them.
    if (pixels) {
        // The pupil's pixels as they lie, clipped to the picture.
        const auto span = [](double start, double length, int extent) {
            const double begin = std::clamp(start, 0.0, double(extent));
            // The end is clamped no lower than the begin, so a negative length gives an empty
            // span, never a reversed one.
            const double end = std::clamp(start + length, begin, double(extent));
            return PixelSpan{int(begin), int(end)};
        };
        const PixelSpan x = span(rect.Left, rect.Width, pictureWidth);
        const PixelSpan y = span(rect.Top, rect.Height, pictureHeight);
        return {x.Begin, y.Begin, x.Length(), y.Length()};
    }
    const PixelSpan x = ClipToPixels(rect.Left, rect.Width, pictureWidth);
    const PixelSpan y = ClipToPixels(rect.Top, rect.Height, pictureHeight);
    return {x.Begin, y.Begin, x.Length(), y.Length()};
}

std::optional<PupilCanvases> CanvasesOfCheck(const PupilSolution& solution, const PupilVerdict& verdict) {
    // There are no canvases without a known mode (a negative Mode) or when the pupil's text had a
    // problem.
    if (verdict.Mode < 0 || solution.Problem) return std::nullopt;
    PupilCanvases canvases;
    canvases.Width = PictureSideFor(solution.SourceWidth);
    canvases.Height = PictureSideFor(solution.SourceHeight);
    // A correct solution shows its last tick; any other shows the tick of the first difference.
    canvases.Tick = verdict.Correct ? verdict.Ticks : verdict.Tick;
    const std::size_t tick = std::size_t(canvases.Tick);
    const bool pixels = solution.Pixels;
    const auto expected = ExpectedRun(verdict.Mode, solution.SourceWidth, solution.SourceHeight, pixels);
    // Past the end of the engine's run its traversal is over: the base picture.
    const auto painted = PupilTicks(solution, verdict.Mode);
    // Tick 0 takes no rectangles, so the engine's canvas is then the bare base picture too.
    if (tick <= expected.size()) canvases.Engine = InPixels(expected, tick, pixels, canvases.Width, canvases.Height);
    canvases.Pupil = InPixels(painted, tick, pixels, canvases.Width, canvases.Height);
    // The tick's own rectangles: all of the run up to it, less all before it.
    const auto tickAlone = [&](const std::vector<std::vector<PupilRect>>& run) {
        // Tick 0 and a tick beyond the run have no rectangles of their own; tick t is run[t - 1].
        if (tick == 0 || tick > run.size()) return std::vector<PixelRect>{};
        return InPixels({run[tick - 1]}, 1, pixels, canvases.Width, canvases.Height);
    };
    canvases.EngineTick = tickAlone(expected);
    canvases.PupilTick = tickAlone(painted);
    const auto shown = [&](const std::optional<PupilRect>& rect) -> std::optional<PixelRect> {
        if (!rect) return std::nullopt;
        return PupilRectToPixels(*rect, pixels, canvases.Width, canvases.Height);
    };
    canvases.Expected = shown(verdict.Expected);
    canvases.Painted = shown(verdict.Painted);
    return canvases;
}

// Copies each rectangle's pixels from `second` onto a copy of `base`, cut at zero on the top and
// left and at the smaller of the two images on the right and bottom; rows are laid out with the
// canvas's width.
PixelImage PaintedOver(const PixelImage& base, const PixelImage& second, const std::vector<PixelRect>& rects) {
    PixelImage canvas = base;
    for (const PixelRect& rect : rects) {
        const int x1 = std::min(rect.X + rect.Width, std::min(canvas.Width, second.Width));
        const int y1 = std::min(rect.Y + rect.Height, std::min(canvas.Height, second.Height));
        for (int y = std::max(0, rect.Y); y < y1; ++y) {
            for (int x = std::max(0, rect.X); x < x1; ++x) {
                canvas.Pixels[std::size_t(y) * std::size_t(canvas.Width) + std::size_t(x)] = second.At(x, y);
            }
        }
    }
    return canvas;
}

}  // namespace tovalesk

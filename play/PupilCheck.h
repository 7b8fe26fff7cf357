// A pupil's own program checked against the engine: what it painted, as the
// text any language prints with one line a paint call, read and held
// against the run of a mode, to the first difference and what it usually
// means.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PixelImage.h"
#include "Twips.h"

namespace tovalesk {

// A rectangle as a pupil's program painted it: left, top, width, height,
// in twips or in pixels as the text says.
struct PupilRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    friend bool operator==(const PupilRect&, const PupilRect&) = default;
};

// What a pupil's text says.
struct PupilSolution {
    // The rectangles tick by tick; all in one where the text marks no tick.
    std::vector<std::vector<PupilRect>> Ticks;
    bool TicksMarked = false;
    bool Pixels = false;
    // The traversal's extent in twips: the second picture box's outer size.
    int SourceWidth = 4170;
    int SourceHeight = 3135;
    bool SizeGiven = false;  // by a size line
    // The first line that cannot be read, and why, in one sentence.
    std::optional<std::string> Problem;
};

// A pupil's paint calls are a few lines a tick: a file larger than this is
// not one, and no face reads more of it than this and one byte to know it is
// larger.
inline constexpr std::size_t LargestSolutionMiB = 8;
inline constexpr std::size_t LargestSolutionBytes = LargestSolutionMiB * 1024 * 1024;

// What keeps a file's first bytes (at most LargestSolutionBytes + 1) from
// being checked, in one sentence: too large, or not text.
std::optional<std::string> SolutionBytesProblem(std::string_view bytes);

PupilSolution ReadPupilSolution(std::string_view text);

// The verdict: all correct, or the first difference and its meaning.
struct PupilVerdict {
    bool Correct = false;
    int Mode = -1;  // the mode held against, given or found; -1 where none fits
    int Ticks = 0;  // the engine's ticks of that mode
    // The first difference: its tick (from 1) and rectangle (from 1), the
    // rectangle expected and the one painted (absent where there is none).
    int Tick = 0;
    int Rect = 0;
    std::optional<PupilRect> Expected;
    std::optional<PupilRect> Painted;
    // The verdict in one or two Bulgarian sentences.
    std::string Sentence;
};

// Holds the solution against `mode`, or against the mode whose first tick
// it matches where no mode is given.
PupilVerdict CheckPupilSolution(const PupilSolution& solution, std::optional<int> mode = std::nullopt);

// The engine's run of `mode` over a source of the given size, tick by tick,
// as a pupil would print it: an absent width or height written as the whole
// extent's, or in pixels as the window paints each rectangle.
std::vector<std::vector<PupilRect>> ExpectedRun(int mode, int sourceWidth, int sourceHeight, bool pixels);

// The pupil's rectangles tick by tick: as the text marks its ticks, or,
// where it marks none, grouped as the engine's run of `mode` groups its own.
std::vector<std::vector<PupilRect>> PupilTicks(const PupilSolution& solution, int mode);

// The part of a pupil's rectangle that lies on the picture, in pixels, by the
// rule the window paints with where the text is in twips.
PixelRect PupilRectToPixels(const PupilRect& rect, bool pixels, int pictureWidth, int pictureHeight);

// The pictures' size in pixels for a traversal's extent in twips: the second
// picture box's outer size less its border.
inline int PictureSideFor(int sourceTwips) {
    return std::max(0, sourceTwips / TwipsPerPixel - 2 * PictureBoxBorderPixels);
}

// Two canvases from one check, at the tick that shows the verdict: the first
// differing tick, or the last tick of a correct run. Each is the rectangles
// of the second picture painted so far in the traversal, in their order, in
// pixels of a picture of `Width` x `Height`.
struct PupilCanvases {
    int Tick = 0;
    int Width = 0;
    int Height = 0;
    std::vector<PixelRect> Engine;
    std::vector<PixelRect> Pupil;
    // The first differing rectangle, expected and painted, where there is one.
    std::optional<PixelRect> Expected;
    std::optional<PixelRect> Painted;
    // The rectangles of the tick shown alone, the engine's and the pupil's.
    std::vector<PixelRect> EngineTick;
    std::vector<PixelRect> PupilTick;
};

// Nothing to show where the check found no mode or could not read the text.
std::optional<PupilCanvases> CanvasesOfCheck(const PupilSolution& solution, const PupilVerdict& verdict);

// The rectangles of `second` painted over `base` (of one size), in order.
PixelImage PaintedOver(const PixelImage& base, const PixelImage& second, const std::vector<PixelRect>& rects);

}  // namespace tovalesk

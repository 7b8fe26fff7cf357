// How the lesson looks, the same in the window and on the page: the colours
// and widths of the outlines, the mark's colour, the arrival layer's
// opacity, and the sizes of its words for the room it has. Each face draws
// with these and keeps no look of its own.
#pragma once

#include <cstdint>

namespace tovalesk {

struct LessonColour {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;
    std::uint8_t Alpha = 255;
};

// The outlines: yellow on a black edge stands out on the warm photograph and
// on the cool one alike; the earlier ticks' rectangles faint and white.
inline constexpr LessonColour OutlineColour{255, 224, 0};
inline constexpr LessonColour OutlineEdgeColour{0, 0, 0};
inline constexpr LessonColour EarlierColour{255, 255, 255, 80};
inline constexpr int OutlineWidth = 1;
inline constexpr int OutlineEdgeWidth = 3;
inline constexpr int EarlierWidth = 1;
// A pupil's own rectangles, from a check of their program: a colour of
// their own beside the outlines' yellow, on the same black edge.
inline constexpr LessonColour PupilColour{255, 64, 255};
// The finishing tick and the restored picture are marked in the outlines' yellow.
inline constexpr LessonColour MarkColour = OutlineColour;
// The arrival layer lets the canvas show through.
inline constexpr int ArrivalOpacityPercent = 65;

// The size of a rectangle's number on the canvas, at a factor.
int OutlineNumberPixels(int scale);

// The sizes of the lesson's words, in pixels, for the height of the room it
// has (a window's room on the screen, a page's viewport, a whole screen in
// the presentation view): the back row of a class reads them on a
// projector, whatever the pictures' size.
struct LessonTextSizes {
    int Read;     // the title, the numbers, the explanation, the count, the mark
    int Control;  // the modes, the check boxes, the speed, the buttons
    int Table;    // the table's numbers and headers
    // The least width of the words' column, in units of Read: the
    // explanation keeps its lines beside a small picture.
    int ColumnEms;
};

LessonTextSizes TextSizesFor(int roomHeight);

// The presentation view's title and explanation, for the whole screen's height.
int PresentationTextPixels(int screenHeight);
// The least width of the presentation view's words beside the picture, in
// units of their size.
inline constexpr int PresentationColumnEms = 16;

}  // namespace tovalesk

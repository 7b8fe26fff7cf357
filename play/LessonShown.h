// What the lesson shows at a position, in words and rectangles, with no
// toolkit: the window and the page each lay out the same view, so that a
// class sees the same numbers, sentences and outlines on both.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "LessonRun.h"
#include "Twips.h"

namespace tovalesk {

// A row of the rectangle table: the number in painting order, the rectangle
// in twips (left, top, width, height), then the pixels that reached the
// canvas (x, y, width, height).
using LessonRow = std::array<std::string, 9>;

struct LessonShown {
    std::string Count;  // the slider's count: "Такт 3 от 22"
    std::string Mark;   // the finishing tick, the restored picture, an error or the idle hint; often empty
    std::string Title;  // where the lesson stands, and the mode that ran the tick
    std::string Before;
    std::string Test;
    std::string After;
    std::vector<LessonRow> Rows;
    std::vector<PixelRect> Current;  // the tick's rectangles, in painting order
    std::vector<PixelRect> Earlier;  // the earlier ticks' of the same traversal
    int Mode = 0;                    // the mode whose arrival map belongs here
    // A pupil's program checked against the lesson: what it painted at this
    // tick, and the check's verdict; empty where no check is loaded.
    std::vector<PixelRect> Pupil;
    std::string Verdict;
};

LessonShown ShownAt(const LessonRun& run, LessonPosition at);

// The view as one text for a screen reader: where the lesson stands and
// the mode, then the explanation, then the mark (the finishing sentence).
std::string SpokenView(const LessonShown& view);

// The mode a schedule chooses first, or 0 where it starts with a tick.
int FirstMode(const std::vector<Step>& steps);

}  // namespace tovalesk

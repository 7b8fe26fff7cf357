// A pupil's own program checked: the text read as any language prints it,
// the engine's run as the pupil must paint it, and for each classic fault
// the first difference and the sentence it gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LessonRun.h"
#include "Modes.h"
#include "PupilCheck.h"

namespace tovalesk {
namespace {

using PaintedRun = std::vector<std::vector<PupilRect>>;

// A run as a pupil's program prints it: one paint line a rectangle, a tick
// line between ticks (or none), in twips or with a pixels line first.
std::string Printed(const PaintedRun& run, bool ticks = true, bool pixels = false, const std::string& head = "") {
    std::string text = head + (pixels ? "pixels\n" : "");
    const auto figure = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    for (const auto& tick : run) {
        for (const PupilRect& r : tick) {
            text += "paint " + figure(r.Left) + " " + figure(r.Top) + ", " + figure(r.Width) + "; " + figure(r.Height) +
                    "\n";
        }
        if (ticks) text += "tick\n";
    }
    return text;
}

PupilVerdict Checked(const std::string& text, std::optional<int> mode = std::nullopt) {
    return CheckPupilSolution(ReadPupilSolution(text), mode);
}

// The engine's runs as a pupil must paint them, at the ticks the design
// fixes for the built-in photographs' 4170 x 3135 twips.
TEST(ExpectedRun, IsTheDesignsRectanglesWithFullAsTheWholeExtent) {
    const PaintedRun mode0 = ExpectedRun(0, 4170, 3135, false);
    ASSERT_EQ(mode0.size(), 33U);
    EXPECT_EQ(mode0.front(), (std::vector<PupilRect>{{0, 0, 4170, 50}, {0, 3085, 4170, 50}}));
    EXPECT_EQ(mode0.back(), (std::vector<PupilRect>{{0, 0, 4170, 1650}, {0, 1485, 4170, 1650}}));
    const PaintedRun mode6 = ExpectedRun(6, 4170, 3135, false);
    ASSERT_EQ(mode6.size(), 43U);
    EXPECT_EQ(mode6.front(), (std::vector<PupilRect>{{0, 3085, 100, 50}, {4070, 0, 100, 50}}));
    EXPECT_EQ(mode6.back(), (std::vector<PupilRect>{{0, -65, 4300, 3200}, {-130, 0, 4300, 3200}}));
    const PaintedRun mode9 = ExpectedRun(9, 4170, 3135, false);
    EXPECT_EQ(mode9.front(),
              (std::vector<PupilRect>{
                  {1985, 1567.5, 100, 50}, {2085, 1567.5, 100, 50}, {1985, 1517.5, 100, 50}, {2085, 1517.5, 100, 50}}));
    // In pixels each rectangle is what the window paints: on the picture
    // inside the border, clipped to it (the first bottom strip lies in the
    // border: nothing of it reaches the picture).
    const PaintedRun pixels = ExpectedRun(0, 4170, 3135, true);
    EXPECT_EQ(pixels.front(), (std::vector<PupilRect>{{0, 0, 274, 3}, {0, 205, 274, 0}}));
}

struct FaultRow {
    const char* Name;
    std::string Text;
    std::optional<int> Mode;  // given, or found
    bool Correct;
    int FoundMode;
    int Tick;          // of the first difference
    const char* Says;  // how the sentence goes on after where the difference is
};

void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.Name; }

PaintedRun Without(PaintedRun run, std::size_t lastTicks) {
    run.resize(run.size() - lastTicks);
    return run;
}

PaintedRun Swapped(PaintedRun run) {
    for (auto& tick : run) std::swap(tick[0], tick[1]);
    return run;
}

// The counter starts at 0 instead of its first step: every tick paints what
// the tick before it should have, the first nothing.
PaintedRun FromZero(const PaintedRun& run) {
    PaintedRun shifted{{{0, 0, 4170, 0}, {0, 3135, 4170, 0}}};
    shifted.insert(shifted.end(), run.begin(), run.end() - 1);
    return shifted;
}

PaintedRun OneMore(PaintedRun run) {
    run.push_back({{0, 0, 4170, 1700}, {0, 1435, 4170, 1700}});
    return run;
}

std::vector<FaultRow> Faults() {
    const PaintedRun mode0 = ExpectedRun(0, 4170, 3135, false);
    const PaintedRun mode6 = ExpectedRun(6, 4170, 3135, false);
    const PaintedRun own = ExpectedRun(3, 3000, 2000, false);
    return {
        {"CorrectInTwips", Printed(mode6), std::nullopt, true, 6, 0, "Вярно: Диагонал ЛДДГ, 43 такта."},
        {"CorrectWithoutTickLines", Printed(mode6, false), std::nullopt, true, 6, 0, "Вярно: Диагонал ЛДДГ"},
        {"CorrectInPixels", Printed(ExpectedRun(6, 4170, 3135, true), true, true), std::nullopt, true, 6, 0, "Вярно"},
        {"CorrectOnItsOwnSize", Printed(own, true, false, "size 3000 2000\n"), 3, true, 3, 0,
         "Вярно: Хоризонтално-Среда"},
        {"StoppedOneTickEarly", Printed(Without(mode6, 1)), std::nullopt, false, 6, 43,
         "Обхождането спира с 1 такт(а) по-рано"},
        {"RectanglesSwapped", Printed(Swapped(mode6)), std::nullopt, false, 6, 1,
         "Двата правоъгълника на такта са разменени."},
        {"CounterFromZero", Printed(FromZero(mode0)), 0, false, 0, 1, "Ивицата е с една стъпка по-къса"},
        {"RanPastTheEnd", Printed(OneMore(mode0)), std::nullopt, false, 0, 34, "Обхождането продължава след края"},
        {"PixelsWithoutSayingSo", Printed(ExpectedRun(6, 4170, 3135, true)), 6, false, 6, 1,
         "Числата са в пиксели, а се очакват туипове"},
        {"PixelsWithoutSayingSoAndNoMode", Printed(ExpectedRun(6, 4170, 3135, true)), std::nullopt, false, 6, 1,
         "Числата са в пиксели, а се очакват туипове"},
        {"TwipsUnderAPixelsLine", Printed(mode6, true, true), std::nullopt, false, 6, 1,
         "Числата са в туипове, а се очакват пиксели"},
        {"AnotherMode", Printed(mode0), 1, false, 1, 1, "Правоъгълникът е на друго място"},
        {"NoModeFits", "paint 1 2 3 4\n", std::nullopt, false, -1, 0,
         "Първият такт не е на нито един от единадесетте начина."},
        {"AnUnreadableLine", "paint 0 0 4170 50\npaint 0 3085 4170 fifty\n", std::nullopt, false, -1, 0,
         "Ред 2 не може да се прочете: очакват се четири числа."},
        {"TooLargeForTheCounters", "tick\n\n0 0 4170 70000\n", std::nullopt, false, -1, 0,
         "Ред 3: числата не се побират в 16-битовите броячи на програмата."},
        {"ANegativeSize", "size -4170 3135\n", std::nullopt, false, -1, 0,
         "Ред 1: размерът трябва да е две положителни цели числа в туипове."},
        {"Empty", "\n\ntick\n", std::nullopt, false, -1, 0, "Файлът не съдържа нито един правоъгълник."},
    };
}

class PupilFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(PupilFaults, GiveTheFirstDifferenceAndWhatItMeans) {
    const FaultRow& row = GetParam();
    const PupilVerdict verdict = Checked(row.Text, row.Mode);
    EXPECT_EQ(verdict.Correct, row.Correct) << verdict.Sentence;
    EXPECT_EQ(verdict.Mode, row.FoundMode) << verdict.Sentence;
    EXPECT_EQ(verdict.Tick, row.Tick) << verdict.Sentence;
    EXPECT_NE(verdict.Sentence.find(row.Says), std::string::npos) << verdict.Sentence;
    if (!row.Correct && row.Tick > 0) {
        EXPECT_EQ(verdict.Sentence.rfind("Първа разлика: такт " + std::to_string(row.Tick) + ",", 0), 0U)
            << verdict.Sentence;
    }
}

INSTANTIATE_TEST_SUITE_P(Pupils, PupilFaults, testing::ValuesIn(Faults()),
                         [](const auto& row) { return std::string(row.param.Name); });

// Pictures whose every pixel says where it is, so that a pixel painted from
// the wrong place or left unpainted shows.
PixelImage Numbered(std::uint32_t tint) {
    PixelImage image{274, 205, std::vector<std::uint32_t>(std::size_t(274) * 205)};
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = tint | std::uint32_t(i);
    return image;
}

// The check's two canvases are the lesson's canvases at the ticks they stand
// for: the engine's at the tick shown, the pupil's where its paint calls
// lead, in every mode and in both units.
TEST(PupilCanvases, AreTheLessonsCanvasesAtTheTicksTheyStandFor) {
    const PixelImage base = Numbered(0xFF000000U);
    const PixelImage second = Numbered(0xFF800000U);
    const auto canvas = [&](const std::vector<PixelRect>& rects) { return PaintedOver(base, second, rects); };
    for (int mode = 0; mode < ModeCount; ++mode) {
        const LessonRun lesson(RunOfMode(mode), base, second);
        const auto at = [&](int tick) { return lesson.CanvasAt({tick, false}); };
        for (const bool pixels : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (pixels ? " in pixels" : " in twips"));
            const PaintedRun run = ExpectedRun(mode, 4170, 3135, pixels);
            const int last = int(run.size());
            ASSERT_EQ(last, lesson.LastTick());
            struct Case {
                PaintedRun Painted;
                int Tick, PupilTick;  // the tick shown; the lesson's tick the pupil's canvas is
            };
            const std::vector<Case> cases = {
                {run, last, last},
                {Without(run, 1), last, last - 1},
                {PaintedRun(run.begin(), run.begin() + 1), 2, 1},
                {[&] {
                     PaintedRun more = run;
                     more.push_back(run.back());
                     return more;
                 }(),
                 last + 1, last},
            };
            for (const Case& c : cases) {
                const PupilSolution solution = ReadPupilSolution(Printed(c.Painted, true, pixels));
                const PupilVerdict verdict = CheckPupilSolution(solution, mode);
                const std::optional<PupilCanvases> shown = CanvasesOfCheck(solution, verdict);
                ASSERT_TRUE(shown) << verdict.Sentence;
                EXPECT_EQ(shown->Tick, c.Tick) << verdict.Sentence;
                EXPECT_EQ(canvas(shown->Pupil), at(c.PupilTick)) << verdict.Sentence;
                // Past the end the engine's traversal is over: the base picture.
                EXPECT_EQ(canvas(shown->Engine), c.Tick > last ? base : at(c.Tick)) << verdict.Sentence;
            }
        }
    }
}

TEST(PupilCanvases, MarkTheFirstDifferingRectangleAndNothingWhereNoModeFits) {
    const PaintedRun run = Swapped(ExpectedRun(6, 4170, 3135, false));
    const PupilSolution solution = ReadPupilSolution(Printed(run));
    const std::optional<PupilCanvases> shown = CanvasesOfCheck(solution, CheckPupilSolution(solution));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Tick, 1);
    // (0, 3085, 100, 50) and (4070, 0, 100, 50) in twips: the first lies
    // below the 205 rows of the picture, the second runs past its 274
    // columns; each keeps the pixels it covers, none shifted.
    EXPECT_EQ(shown->Expected, (PixelRect{0, 205, 7, 0}));
    EXPECT_EQ(shown->Painted, (PixelRect{271, 0, 3, 3}));
    // The tick's own rectangles, for a face to outline: the same two, in each one's order.
    EXPECT_EQ(shown->EngineTick, (std::vector<PixelRect>{{0, 205, 7, 0}, {271, 0, 3, 3}}));
    EXPECT_EQ(shown->PupilTick, (std::vector<PixelRect>{{271, 0, 3, 3}, {0, 205, 7, 0}}));
    const PupilSolution noMode = ReadPupilSolution("paint 1 2 3 4\n");
    EXPECT_EQ(CanvasesOfCheck(noMode, CheckPupilSolution(noMode)), std::nullopt);
    const PupilSolution unreadable = ReadPupilSolution("paint x\n");
    EXPECT_EQ(CanvasesOfCheck(unreadable, CheckPupilSolution(unreadable)), std::nullopt);
}

TEST(PupilSolution, ReadsWhatAnyLanguagePrints) {
    const PupilSolution read =
        ReadPupilSolution("Пиксели\r\nsize 600 450\nrect: 1.5,2\t3;4\n\n\nТакт\nPAINT -1 -2 3 4\nTWIPS\n");
    EXPECT_EQ(read.Problem, std::nullopt);
    EXPECT_FALSE(read.Pixels) << "the last word on units holds";
    EXPECT_TRUE(read.TicksMarked);
    EXPECT_EQ(read.SourceWidth, 600);
    EXPECT_EQ(read.SourceHeight, 450);
    EXPECT_EQ(read.Ticks, (PaintedRun{{{1.5, 2, 3, 4}}, {{-1, -2, 3, 4}}}));
}

}  // namespace
}  // namespace tovalesk

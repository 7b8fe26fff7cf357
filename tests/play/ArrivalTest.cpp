// The arrival map against the lesson's own canvases: a pixel arrives at the
// first tick whose canvas shows the second picture there, every pixel
// arrives by the end of the run, and the layer the faces lay over the canvas
// is each reached pixel opaque in its tick's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Arrival.h"
#include "LessonRun.h"
#include "Playback.h"

namespace tovalesk {
namespace {

PixelImage Filled(int width, int height, std::uint32_t pixel) {
    return {width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel)};
}

// The photographs' size, and one a class might bring, odd in both directions.
struct ArrivalCase {
    int Mode;
    int Width;
    int Height;
};

class ArrivalOfEachMode : public testing::TestWithParam<ArrivalCase> {};

TEST_P(ArrivalOfEachMode, IsTheFirstTickWhoseCanvasShowsTheSecondPicture) {
    const auto [mode, width, height] = GetParam();
    constexpr std::uint32_t Base = 0xff000000;
    constexpr std::uint32_t Second = 0xffffffff;
    const LessonRun run(RunOfMode(mode), Filled(width, height, Base), Filled(width, height, Second));
    const ArrivalTimes arrival = ArrivalTicks(mode, width, height);
    ASSERT_EQ(arrival.LastTick, run.LastTick());
    std::vector<int> seen(std::size_t(width) * std::size_t(height), 0);
    for (int tick = 1; tick <= run.LastTick(); ++tick) {
        const PixelImage canvas = run.CanvasAt({tick, false});
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] == 0 && canvas.Pixels[i] == Second) seen[i] = tick;
        }
    }
    EXPECT_EQ(arrival.Ticks, seen);
    // The run ends once the second picture covers the whole canvas.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0);
}

INSTANTIATE_TEST_SUITE_P(AllModes, ArrivalOfEachMode,
                         testing::Values(ArrivalCase{0, 274, 205}, ArrivalCase{1, 274, 205}, ArrivalCase{2, 274, 205},
                                         ArrivalCase{3, 274, 205}, ArrivalCase{4, 274, 205}, ArrivalCase{5, 274, 205},
                                         ArrivalCase{6, 274, 205}, ArrivalCase{7, 274, 205}, ArrivalCase{8, 274, 205},
                                         ArrivalCase{9, 274, 205}, ArrivalCase{10, 274, 205}, ArrivalCase{3, 37, 23},
                                         ArrivalCase{10, 37, 23}));

TEST(ArrivalLayer, EachReachedPixelIsOpaqueInItsTicksColour) {
    const int width = 37;
    const int height = 23;
    const ArrivalTimes arrival = ArrivalTicks(9, width, height);
    const std::vector<std::uint8_t> layer = ArrivalLayer(9, width, height);
    ASSERT_EQ(layer.size(), arrival.Ticks.size() * 4);
    for (std::size_t i = 0; i < arrival.Ticks.size(); ++i) {
        const Rgb colour = ArrivalColour(arrival.Ticks[i], arrival.LastTick);
        EXPECT_EQ(layer[i * 4 + 3], 255) << i;
        EXPECT_EQ(layer[i * 4], colour.Red) << i;
        EXPECT_EQ(layer[i * 4 + 1], colour.Green) << i;
        EXPECT_EQ(layer[i * 4 + 2], colour.Blue) << i;
    }
    // The first tick is the darkest, the last the lightest.
    const Rgb first = ArrivalColour(1, arrival.LastTick);
    const Rgb last = ArrivalColour(arrival.LastTick, arrival.LastTick);
    EXPECT_LT(first.Red + first.Green + first.Blue, last.Red + last.Green + last.Blue);
}

}  // namespace
}  // namespace tovalesk

// Random click storms: long seeded sequences of clicks on any option button
// (also mid-traversal, also the selected one again) and timer ticks, played
// against the pixel-copying canvas, with the promises of the traversal
// checked after every step. A failure names its seed and step, so that
// `engine_click_storm --seeds=SEED --steps=N` replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

std::vector<std::uint64_t> Seeds{1, 2, 3, 4, 5, 6, 7, 8};
long Steps = 20000;

PixelImage Pattern(std::uint32_t salt) {
    PixelImage image{Picture.Width, Picture.Height, {}};
    image.Pixels.resize(std::size_t(Picture.Width) * std::size_t(Picture.Height));
    for (std::size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = (std::uint32_t(i) << 1) | salt;
    return image;
}

// Every mode played from these counters comes to its reset.
bool EveryModeEnds(const TraversalState& state) {
    for (int mode = 0; mode < 11; ++mode) {
        TraversalState copy = state;
        RecordingToolkit recorder;
        Click(copy, recorder, mode);
        int ticks = 0;
        while (recorder.TimerEnabled() && ticks < 200) {
            TraversalStep(copy, recorder);
            ++ticks;
            recorder.Calls.clear();
        }
        if (recorder.TimerEnabled()) return false;
    }
    return true;
}

class ClickStorm : public testing::TestWithParam<std::uint64_t> {};

TEST_P(ClickStorm, KeepsEveryPromise) {
    const std::uint64_t seed = GetParam();
    const PixelImage base = Pattern(0);
    const PixelImage second = Pattern(1);
    PixelToolkit canvas(base, second);
    TraversalState state = IdleState();
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> action(0, 99);
    std::uniform_int_distribution<int> button(0, 10);
    long resets = 0;
    std::int64_t widest = 0;
    int tallest = 0;

    for (long step = 0; step < Steps; ++step) {
        std::ostringstream where;
        where << "seed " << seed << ", step " << step << " (replay: engine_click_storm --seeds=" << seed
              << " --steps=" << step + 1 << ")";
        SCOPED_TRACE(where.str());
        const TraversalState before = state;
        const bool wasRunning = canvas.TimerEnabled();
        // Clicks come in bursts, faster than the ticks, as a class of pupils does.
        if (action(random) < 35) {
            const int index = button(random);
            canvas.SelectOption(index);
            Click(state, canvas, index);
            ASSERT_EQ(state.RevealWidth, before.RevealWidth);
            ASSERT_EQ(state.RevealHeight, before.RevealHeight);
            continue;
        }
        // The timer ticks only while it is on.
        if (!wasRunning) continue;
        try {
            TraversalStep(state, canvas);
        } catch (const RuntimeError& error) {
            FAIL() << "run-time error with the stored sizes: " << error.what();
        }
        const std::int64_t w = state.RevealWidth.Value();
        const std::int16_t h = state.RevealHeight;
        ASSERT_LE(w, 6400);
        ASSERT_LE(h, 4725);
        widest = std::max(widest, w);
        tallest = std::max(tallest, int(h));
        if (!canvas.TimerEnabled()) {
            ++resets;
            ASSERT_EQ(state.RevealWidth, WholeNumber(100));
            ASSERT_EQ(state.RevealHeight, 50);
            ASSERT_FALSE(canvas.SelectedOption().has_value());
            ASSERT_TRUE(canvas.Canvas() == base) << "the canvas is not the base picture after a reset";
            ASSERT_TRUE(canvas.BasePicture() == base);
        } else {
            // Between resets the counters only grow.
            ASSERT_GE(w, before.RevealWidth.Value());
            ASSERT_GE(h, before.RevealHeight);
        }
        ASSERT_TRUE(EveryModeEnds(state)) << "some mode never ends from " << w << ", " << h;
        if (step % 64 == 0) {
            for (std::size_t i = 0; i < base.Pixels.size(); ++i) {
                const std::uint32_t pixel = canvas.Canvas().Pixels[i];
                ASSERT_TRUE(pixel == base.Pixels[i] || pixel == second.Pixels[i]) << "pixel " << i;
            }
        }
    }
    EXPECT_TRUE(canvas.BasePicture() == base);
    EXPECT_TRUE(canvas.SecondPicture() == second);
    EXPECT_GT(resets, Steps / 200);  // the storm did finish traversals
    std::printf("seed %llu: %ld steps, %ld traversals finished, counters up to %lld and %d\n",
                static_cast<unsigned long long>(seed), Steps, resets, static_cast<long long>(widest), tallest);
}

// Every pair of counters that any sequence of clicks and ticks can reach,
// found by exploring them all from the idle state: each stays within 6400 and
// 4725, no tick from it raises an error, and every mode ends from it.
TEST(ReachableCounters, StayInBoundsAndEveryModeEndsFromEachOfThem) {
    std::set<std::pair<std::int64_t, int>> seen{{100, 50}};
    std::vector<TraversalState> frontier{IdleState()};
    std::int64_t widest = 0;
    int tallest = 0;
    while (!frontier.empty()) {
        const TraversalState state = frontier.back();
        frontier.pop_back();
        ASSERT_TRUE(EveryModeEnds(state)) << state.RevealWidth.Value() << ", " << state.RevealHeight;
        for (int mode = 0; mode < 11; ++mode) {
            TraversalState next = state;
            RecordingToolkit recorder;
            Click(next, recorder, mode);
            ASSERT_NO_THROW(TraversalStep(next, recorder))
                << "mode " << mode << " from " << state.RevealWidth.Value() << ", " << state.RevealHeight;
            const std::pair<std::int64_t, int> counters{next.RevealWidth.Value(), next.RevealHeight};
            ASSERT_LE(counters.first, 6400);
            ASSERT_LE(counters.second, 4725);
            widest = std::max(widest, counters.first);
            tallest = std::max(tallest, counters.second);
            if (seen.insert(counters).second) frontier.push_back(next);
        }
    }
    // The bounds are reached, not just respected.
    EXPECT_EQ(widest, 6400);
    EXPECT_EQ(tallest, 4725);
    std::printf("%zu reachable pairs of counters\n", seen.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickStorm, testing::ValuesIn(Seeds),
                         [](const auto& row) { return "Seed" + std::to_string(row.param); });

}  // namespace
}  // namespace tovalesk

// --seeds=A,B or --seeds=FIRST-LAST, --steps=N; everything else is GoogleTest's.
// Ours are read first: GoogleTest fixes the seeds of its table as it starts.
int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--steps=", 0) == 0) {
            tovalesk::Steps = std::stol(arg.substr(8));
        } else if (arg.rfind("--seeds=", 0) == 0) {
            tovalesk::Seeds.clear();
            const std::string list = arg.substr(8);
            if (const auto dash = list.find('-'); dash != std::string::npos) {
                for (auto s = std::stoull(list.substr(0, dash)); s <= std::stoull(list.substr(dash + 1)); ++s) {
                    tovalesk::Seeds.push_back(s);
                }
            } else {
                std::stringstream items(list);
                for (std::string item; std::getline(items, item, ',');) tovalesk::Seeds.push_back(std::stoull(item));
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = int(rest.size());
    testing::InitGoogleTest(&restCount, rest.data());
    if (restCount > 1) {
        std::fprintf(stderr, "unknown argument %s\n", rest[1]);
        return 2;
    }
    return RUN_ALL_TESTS();
}

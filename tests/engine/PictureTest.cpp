// The engine painting real pixels: the two photographs in the pixel-copying
// toolkit, checked pixel by pixel the way a user would see the canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>

#include "EngineTestSupport.h"
#include "QtPixels.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

PixelImage LoadPicture(const std::string& name) {
    const QImage decoded(QString::fromStdString(std::string(TOVALESK_RESOURCES_DIR) + "/" + name));
    EXPECT_FALSE(decoded.isNull()) << name;
    return ToPixels(decoded);
}

// The pixel whose centre lies at (15x + 7.5, 15y + 7.5) twips belongs to a
// rectangle when that centre lies in it, left and top edges included.
bool Covers(const RevealRect& rect, int x, int y) {
    const double cx = 15.0 * x + 7.5;
    const double cy = 15.0 * y + 7.5;
    const bool inX = !rect.Width || (rect.Left <= cx && cx < rect.Left + double(*rect.Width));
    const bool inY = !rect.Height || (rect.Top <= cy && cy < rect.Top + double(*rect.Height));
    return inX && inY;
}

// Plays the recorder and the pixel canvas side by side, the recorder telling
// which rectangles were painted.
struct PairedRun {
    TraversalState State = IdleState();
    TraversalState PixelState = IdleState();
    RecordingToolkit Recorder;
    PixelToolkit Pixels;

    PairedRun(const PixelImage& base, const PixelImage& second) : Pixels(base, second) {}

    void Click(int mode) {
        tovalesk::Click(State, Recorder, mode);
        tovalesk::Click(PixelState, Pixels, mode);
    }
    void Tick() {
        TraversalStep(State, Recorder);
        TraversalStep(PixelState, Pixels);
    }
};

class PictureRun : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        Base = new PixelImage(LoadPicture("base.jpg"));
        Second = new PixelImage(LoadPicture("second.jpg"));
    }
    static void TearDownTestSuite() {
        delete Base;
        delete Second;
    }
    static inline PixelImage* Base = nullptr;
    static inline PixelImage* Second = nullptr;
};

TEST_P(PictureRun, CanvasShowsTheSecondPictureExactlyWhereTheRectanglesReached) {
    const int mode = GetParam();
    ASSERT_EQ(Base->Width, Picture.Width);
    ASSERT_EQ(Base->Height, Picture.Height);

    // Learn the length of the run first.
    TraversalState probe = IdleState();
    RecordingToolkit probeToolkit;
    Click(probe, probeToolkit, mode);
    const std::size_t ticks = RunToEnd(probe, probeToolkit).size();

    PairedRun run(*Base, *Second);
    run.Click(mode);
    for (std::size_t k = 1; k < ticks; ++k) run.Tick();

    const auto painted = Paints(run.Recorder.Calls);
    const PixelImage& canvas = run.Pixels.Canvas();
    int revealed = 0;
    for (int y = 0; y < canvas.Height; ++y) {
        for (int x = 0; x < canvas.Width; ++x) {
            const bool reached =
                std::any_of(painted.begin(), painted.end(), [&](const auto& r) { return Covers(r, x, y); });
            const std::uint32_t expected = reached ? Second->At(x, y) : Base->At(x, y);
            ASSERT_EQ(canvas.At(x, y), expected) << "mode " << mode << " pixel " << x << ',' << y;
            revealed += reached ? 1 : 0;
        }
    }
    // Modes 0 to 7 have covered the whole picture one tick before the end.
    if (mode <= 7) {
        EXPECT_EQ(canvas, *Second);
    } else {
        EXPECT_GT(revealed, canvas.Width * canvas.Height * 9 / 10);
    }

    run.Tick();  // the finishing tick paints, then restores the base picture
    EXPECT_FALSE(run.Pixels.TimerEnabled());
    EXPECT_EQ(run.Pixels.Canvas(), *Base);
    EXPECT_EQ(run.Pixels.BasePicture(), *Base);
    EXPECT_EQ(run.Pixels.SecondPicture(), *Second);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PictureRun, testing::Range(0, 11),
                         [](const auto& row) { return "Mode" + std::to_string(row.param); });

TEST_F(PictureRun, FailingPaintLeavesWhatWasPaintedBefore) {
    PixelToolkit toolkit(*Base, *Second);
    TraversalState state = IdleState();
    Click(state, toolkit, 9);
    // The first tick paints the rectangle left of and below the centre, then
    // fails on the second one.
    toolkit.Failures.FailCall(2);
    EXPECT_THROW(TraversalStep(state, toolkit), RuntimeError);
    const RevealRect first = Box(1985, 1567.5F, 100, 50);
    int reached = 0;
    for (int y = 0; y < Base->Height; ++y) {
        for (int x = 0; x < Base->Width; ++x) {
            const bool inFirst = Covers(first, x, y);
            ASSERT_EQ(toolkit.Canvas().At(x, y), inFirst ? Second->At(x, y) : Base->At(x, y)) << x << ',' << y;
            reached += inFirst ? 1 : 0;
        }
    }
    EXPECT_EQ(reached, 7 * 4);  // columns 132 to 138, rows 104 to 107
    EXPECT_TRUE(toolkit.TimerEnabled());
    EXPECT_EQ(state.RevealWidth.Value(), 100);
    EXPECT_EQ(state.RevealHeight, 50);
}

}  // namespace
}  // namespace tovalesk

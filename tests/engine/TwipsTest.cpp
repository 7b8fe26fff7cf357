// The conversion from twips to pixels that every painter uses.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "Twips.h"

namespace tovalesk {
namespace {

// The rows fit 15 twips to a pixel, with a half rounding down: 7.5 twips is half a pixel and gives
// edge 0, while 8 gives 1. 1567.5 twips is 104.5 pixels and gives 104, and -82.5 is -5.5 and gives
// -6.
TEST(TwipsToPixels, EdgesRoundToTheNearestBoundaryHalvesDown) {
    struct Row {
        double Twips;
        double Edge;
    };
    for (const Row& row : {Row{0, 0}, Row{7, 0}, Row{7.5, 0}, Row{8, 1}, Row{15, 1}, Row{1517.5, 101}, Row{1567.5, 104},
                           Row{2085, 139}, Row{3075, 205}, Row{3085, 206}, Row{-82.5, -6}, Row{-7.5, -1}, Row{-7, 0}}) {
        // The streamed value names the failing row, because the loop runs every row in one test.
        EXPECT_EQ(TwipsToPixelEdge(row.Twips), row.Edge) << row.Twips;
    }
}

// A missing Length runs to the end of the picture. Both ends are rounded first and only then
// clamped to [0, Height]. "starts above the picture" ends at -82.5 + 1650 = 1567.5 twips, which is
// pixel 104, so it keeps its end and is not moved down to start at 0.
TEST(TwipsToPixels, SpansAreClippedNeverShifted) {
    struct Row {
        const char* Name = "";
        double Start = 0;
        std::optional<double> Length;
        int Begin = 0;
        int End = 0;
    };
    const Row rows[] = {
        {"full size", 0, std::nullopt, 0, Picture.Height},
        {"top strip", 0, 50, 0, 3},
        {"wholly below the picture", 3085, 50, Picture.Height, Picture.Height},
        {"starts above the picture", -82.5, 1650, 0, 104},
        {"runs past the bottom", 1567.5, 1650, 104, Picture.Height},
        {"bottom strip of a right-edge rectangle", 1485, 1650, 99, Picture.Height},
        {"far before the picture", -5000, 100, 0, 0},
    };
    for (const Row& row : rows) {
        const PixelSpan span = ClipToPixels(row.Start, row.Length, Picture.Height);
        EXPECT_EQ(span.Begin, row.Begin) << row.Name;
        EXPECT_EQ(span.End, row.End) << row.Name;
    }
}

TEST(TwipsToPixels, SpansMeetingAnywhereLeaveNoGapAndNoDoubledRow) {
    // Two spans [a, m) and [m, b) share the boundary pixel edge for every m,
    // whole or half, so what one leaves out the other covers, exactly once.
    for (double m = -100; m <= 3200; m += 0.5) {
        // Both spans round the same twip value m to one edge, so before.End and after.Begin agree
        // for every whole or half m. ASSERT stops at the first failing m instead of reporting all
        // 6601.
        const PixelSpan before = ClipToPixels(m - 1650, 1650, Picture.Height);
        const PixelSpan after = ClipToPixels(m, 1650, Picture.Height);
        ASSERT_EQ(before.End, after.Begin) << m;
    }
}

TEST(TwipsToPixels, RectangleKeepsItsPlaceOnThePicture) {
    // The left edge of 4070 twips is 271.33 pixels and rounds to 271. The right edge of 4170 twips
    // (278 pixels) lies past the picture, so the width is clipped to what is left and the
    // rectangle is not moved inside.
    EXPECT_EQ(RevealRectToPixels({4070, 0, 100, std::nullopt}, Picture.Width, Picture.Height),
              (PixelRect{Picture.Width - 3, 0, 3, Picture.Height}));
    EXPECT_EQ(RevealRectToPixels({-130, -65, 4300, 3200}, Picture.Width, Picture.Height),
              (PixelRect{0, 0, Picture.Width, Picture.Height}));
    // A top edge of 3085 twips rounds to 206, at or below the picture's height, so nothing is
    // left.
    EXPECT_TRUE(RevealRectToPixels({0, 3085, std::nullopt, 50}, Picture.Width, Picture.Height).Empty());
    EXPECT_EQ(TwipsToPixels(4170), 278);
    EXPECT_EQ(TwipsToPixels(7005), 467);
}

TEST(TwipsToPixels, IdleStateCoversThePictureAndItsBorder) {
    // The source is the picture plus two pixels on each side, in twips. The reveal starts at 100
    // by 50, the same counters the trace prints before its first advance.
    const TraversalState state = IdleTraversalState(Picture.Width, Picture.Height);
    EXPECT_EQ(state.SourceWidth, 4170.0F);
    EXPECT_EQ(state.SourceHeight, 3135.0F);
    EXPECT_EQ(state.RevealWidth, WholeNumber(100));
    EXPECT_EQ(state.RevealHeight, 50);
    EXPECT_EQ(state.TraversalMode, 0);
    EXPECT_EQ(IdleTraversalState(1, 1).SourceWidth, 75.0F);  // 1 + 2 + 2 pixels
}

TEST(TwipsToPixels, ControlRectanglesRoundEachEdge) {
    // Each edge is rounded on its own: 4320, 480, 2655 and 3135 twips divide by 15 exactly. In the
    // second rectangle the left edge of 50 twips rounds to 3.
    EXPECT_EQ(TwipsRectToPixels(4320, 480, 2655, 3135), (PixelRect{288, 32, 177, 209}));
    // 50 + 2535 twips end at 172.33 pixels: the width is what the edges leave.
    EXPECT_EQ(TwipsRectToPixels(50, 360, 2535, 285), (PixelRect{3, 24, 169, 19}));
}

}  // namespace
}  // namespace tovalesk

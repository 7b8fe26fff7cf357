// How the lesson looks.
#include "LessonLook.h"

#include <algorithm>

namespace tovalesk {
namespace {

// A size that grows with the room: `low` pixels in a 1024 x 768 projector's
// window (720 pixels of room), `high` in a 1920 x 1080 one's (1032), on a
// straight line between them and beyond, never below `least`.
int Grown(int roomHeight, int low, int high, int least) {
    constexpr int LowRoom = 720;
    constexpr int HighRoom = 1032;
    const int grown =
        low + ((roomHeight - LowRoom) * (high - low) * 2 + (HighRoom - LowRoom)) / (2 * (HighRoom - LowRoom));
    return std::max(least, grown);
}

}  // namespace

int OutlineNumberPixels(int scale) { return std::max(12, 6 * scale); }

LessonTextSizes TextSizesFor(int roomHeight) {
    return {Grown(roomHeight, 20, 28, 20), Grown(roomHeight, 16, 24, 14), Grown(roomHeight, 16, 24, 14), 30};
}

int PresentationTextPixels(int screenHeight) { return Grown(screenHeight, 28, 40, 20); }

}  // namespace tovalesk

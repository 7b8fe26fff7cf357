// Where the second picture arrives, and when: for each pixel, the tick of a
// mode's run at which it is first painted, and the colours that say how late.
#pragma once

#include <cstdint>
#include <vector>

#include "Layout.h"

namespace tovalesk {

struct ArrivalTimes {
    int Width = 0;
    int Height = 0;
    int LastTick = 0;  // the run's last tick
    // Row after row, the tick (from 1) at which the second picture first
    // reaches the pixel; 0 where it never does.
    std::vector<int> Ticks;

    int At(int x, int y) const { return Ticks[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

// A run of `mode` from the idle state over pictures of width x height pixels.
ArrivalTimes ArrivalTicks(int mode, int width, int height);

// The colour of tick `tick` out of `lastTick`: from deep violet through teal
// to yellow, so that light and hue both say how late.
Rgb ArrivalColour(int tick, int lastTick);

// The arrival map of a mode as a layer to lay over the canvas: RGBA bytes,
// row after row, each reached pixel opaque in its tick's colour, the rest
// transparent.
std::vector<std::uint8_t> ArrivalLayer(int mode, int width, int height);

}  // namespace tovalesk

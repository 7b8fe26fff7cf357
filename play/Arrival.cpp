// Where the second picture arrives, and when.
#include "Arrival.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Playback.h"
#include "Twips.h"

namespace tovalesk {

ArrivalTimes ArrivalTicks(int mode, int width, int height) {
    // Every pixel starts at 0, read as not reached.
    ArrivalTimes arrival{width, height, 0, std::vector<int>(std::size_t(width) * std::size_t(height), 0)};
    TraversalState state = IdleTraversalState(width, height);
    Playback playback(state);
    // The tick being played, counted from 1; a rectangle is painted during it.
    int tick = 1;
    playback.OnPaint = [&](const RevealRect& rect) {
        const PixelRect area = RevealRectToPixels(rect, width, height);
        for (int y = area.Y; y < area.Y + area.Height; ++y) {
            for (int x = area.X; x < area.X + area.Width; ++x) {
                int& first = arrival.Ticks[std::size_t(y) * std::size_t(width) + std::size_t(x)];
                // A pixel keeps the first tick that paints it; later paints leave it unchanged.
                if (first == 0) first = tick;
            }
        }
    };
    // The callback adds one whenever a tick ran, so later paints count under the next tick: a run
    // of 3 ticks ends with tick at 4 and LastTick 3.
    playback.Play(RunOfMode(mode), [&](bool ran) { tick += ran ? 1 : 0; });
    arrival.LastTick = tick - 1;
    return arrival;
}

Rgb ArrivalColour(int tick, int lastTick) {
    static constexpr std::array<std::array<int, 3>, 5> Stops{
        {{68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}}};
    // Tick 6 of 11 gives t 0.5, scaled 2.0, exactly the third stop; with lastTick at most 1, every
    // tick takes the first stop.
    const double t = lastTick > 1 ? double(tick - 1) / double(lastTick - 1) : 0.0;
    const double scaled = std::clamp(t, 0.0, 1.0) * double(Stops.size() - 1);
    // Capping low keeps low + 1 in range: at t 1, scaled is 4, low 3 and part 1, the last stop.
    const auto low = std::min(std::size_t(scaled), Stops.size() - 2);
    const double part = scaled - double(low);
    std::array<int, 3> colour{};
    for (std::size_t c = 0; c < 3; ++c) {
        colour[c] = int(std::lround(Stops[low][c] + (Stops[low + 1][c] - Stops[low][c]) * part));
    }
    return {colour[0], colour[1], colour[2]};
}

std::vector<std::uint8_t> ArrivalLayer(int mode, int width, int height) {
    const ArrivalTimes arrival = ArrivalTicks(mode, width, height);
    std::vector<std::uint8_t> layer(arrival.Ticks.size() * 4, 0);
    for (std::size_t i = 0; i < arrival.Ticks.size(); ++i) {
        // Unreached pixels stay all zero, so transparent.
        if (arrival.Ticks[i] == 0) continue;
        const Rgb colour = ArrivalColour(arrival.Ticks[i], arrival.LastTick);
        layer[i * 4] = std::uint8_t(colour.Red);
        layer[i * 4 + 1] = std::uint8_t(colour.Green);
        layer[i * 4 + 2] = std::uint8_t(colour.Blue);
        layer[i * 4 + 3] = 255;
    }
    return layer;
}

}  // namespace tovalesk

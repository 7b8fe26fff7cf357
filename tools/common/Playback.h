// Sequences of clicks and ticks, as the companion tools take them on their
// command lines (click:N, tick, tick*K, run), and their playing against the
// engine as the window would play them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Modes.h"
#include "Traversal.h"

namespace tovalesk {

struct Step {
    enum class Kind { Click, Tick, Run };
    Kind What = Kind::Tick;
    long Count = 1;  // the option button of a click, the number of ticks of a tick
};

// One step as written on the command line, or nothing if it is not one.
std::optional<Step> ParseStep(std::string_view text);

// Plays the steps as the window does: a click sets the mode and starts the
// timer, a tick while the timer runs is one TraversalStep. `toolkit` is any
// toolkit with a TimerEnabled flag; `beforeTick()` comes before every tick and
// `onTick(ran)` after it, `ran` telling whether the timer was on. Errors from
// the engine pass through.
template <typename Toolkit, typename OnTick, typename BeforeTick = void (*)()>
void Play(const std::vector<Step>& steps, TraversalState& state, Toolkit& toolkit, OnTick onTick,
          BeforeTick beforeTick = [] {}) {
    const auto tick = [&] {
        beforeTick();
        const bool running = toolkit.TimerEnabled;
        if (running) TraversalStep(state, toolkit);
        onTick(running);
    };
    for (const Step& step : steps) {
        switch (step.What) {
            case Step::Kind::Click:
                state.TraversalMode = std::int16_t(step.Count);
                toolkit.TimerEnabled = true;
                break;
            case Step::Kind::Tick:
                for (long k = 0; k < step.Count; ++k) tick();
                break;
            case Step::Kind::Run:
                while (toolkit.TimerEnabled) tick();
                break;
        }
    }
}

}  // namespace tovalesk

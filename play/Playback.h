// Sequences of clicks and ticks, as the tools and the lesson take them
// (click:N, tick, tick*K, run; Arguments.h reads them), and their playing
// against the engine as the window's event loop would play them.
#pragma once

#include <functional>
#include <vector>

#include "FormToolkit.h"
#include "Traversal.h"
#include "TraversalState.h"

namespace tovalesk {

struct Step {
    enum class Kind { Click, Tick, UntilIdle };  // "run": ticks until the timer stops
    Kind What = Kind::Tick;
    int Button = 0;  // the option button a click selects
    long Ticks = 1;  // how many ticks a tick step plays
};

// A mode's whole run from the idle state: click:N run, what --mode N means.
std::vector<Step> RunOfMode(int mode);

// Plays steps against the engine: a click is the engine's click, and a tick
// reaches the engine only while the timer runs. The player keeps the timer's
// state from the engine's own calls, and passes every operation on to the
// canvas, if it has one; each painted rectangle is also shown to `OnPaint`.
// Errors from the engine pass through.
class Playback : private FormToolkit {
public:
    explicit Playback(TraversalState& state, FormToolkit* canvas = nullptr) : state_(state), canvas_(canvas) {}

    bool TimerEnabled() const { return timerEnabled_; }

    // Option button `button` clicked.
    void Click(int button) { SelectTraversalMode(state_, *this, button); }
    // One tick of the timer; whether it ran, that is, whether the timer was on.
    bool Tick();

    // Plays the steps. `beforeTick()` comes before every tick and
    // `onTick(ran)` after it.
    template <typename OnTick, typename BeforeTick = void (*)()>
    void Play(
        const std::vector<Step>& steps, OnTick onTick, BeforeTick beforeTick = [] {}) {
        const auto tick = [&] {
            beforeTick();
            onTick(Tick());
        };
        for (const Step& step : steps) {
            switch (step.What) {
                case Step::Kind::Click: Click(step.Button); break;
                case Step::Kind::Tick:
                    for (long k = 0; k < step.Ticks; ++k) tick();
                    break;
                case Step::Kind::UntilIdle:
                    while (timerEnabled_) tick();
                    break;
            }
        }
    }

    std::function<void(const RevealRect&)> OnPaint;

private:
    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus EnableTimer() override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

    TraversalState& state_;
    FormToolkit* canvas_;
    bool timerEnabled_ = false;
};

}  // namespace tovalesk

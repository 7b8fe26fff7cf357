// The step timer.
#include "StepTimer.h"

namespace tovalesk {

StepTimer::StepTimer(int intervalMs, QObject* parent) : QObject(parent) {
    // A child of the step timer, so that tools that watch the program find it.
    timer_.setParent(this);
    // A precise timer keeps a traversal as long as its ticks say.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &StepTimer::Tick);
}

void StepTimer::SetEnabled(bool on) {
    if (on == timer_.isActive()) return;
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace tovalesk

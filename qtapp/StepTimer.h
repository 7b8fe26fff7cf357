// The step timer: one interval, on or off, and one tick signal; the window's
// 50 ms and the lesson window's slower speeds alike.
#pragma once

#include <QObject>
#include <QTimer>

namespace tovalesk {

class StepTimer : public QObject {
    Q_OBJECT

public:
    explicit StepTimer(int intervalMs, QObject* parent = nullptr);

    int Interval() const { return timer_.interval(); }
    // A new interval; a running timer starts its interval again from now.
    void SetInterval(int intervalMs) { timer_.setInterval(intervalMs); }
    bool Enabled() const { return timer_.isActive(); }
    // Enabling a running timer leaves its interval running as it is; no
    // tick comes after it is disabled.
    void SetEnabled(bool on);

signals:
    void Tick();

private:
    QTimer timer_;
};

}  // namespace tovalesk

// The real window in a real X server: how long from a timer tick until the
// painted pixels are in the X server, and how closely whole traversals keep
// to their ticks x 50 ms. Prints one JSON object.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "TovaleskWindow.h"

namespace {

// Every event passes through notify, where the step timer's timer events mark the ticks and the
// window's next update request after a tick closes that tick's screen path.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    tovalesk::TovaleskWindow* Window = nullptr;
    // The QTimer inside Timer1; only its timer events count as ticks.
    QObject* StepQTimer = nullptr;
    QElapsedTimer Clock;
    std::vector<double> TickStarts;  // ms, every tick of the current traversal
    std::vector<double> ScreenPath;  // ms, tick start to pixels in the X server
    // Set only while main waits for a traversal to end, null between runs.
    QEventLoop* WaitingForEnd = nullptr;

    double Now() const { return double(Clock.nsecsElapsed()) / 1.0e6; }

    bool notify(QObject* receiver, QEvent* event) override {
        const bool tick = event->type() == QEvent::Timer && receiver == StepQTimer;
        if (tick) {
            // The time is taken before the event is delivered, so it is the tick's start and not
            // its end.
            tickStart_ = Now();
            TickStarts.push_back(tickStart_);
        }
        const bool result = QApplication::notify(receiver, event);
        if (tick) {
            // The tick has run; the next update request for the window or its QWindow is the one
            // that paints it.
            paintPending_ = true;
            // A tick that disables the timer is the traversal's last, so main's wait ends here.
            if (!Window->Timer1().Enabled() && WaitingForEnd) WaitingForEnd->quit();
        }
        if (event->type() == QEvent::UpdateRequest && paintPending_ &&
            (receiver == Window || receiver == Window->windowHandle())) {
            // The paint and the flush have been sent; one round trip later
            // the X server has drawn them.
            auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
            xcb_connection_t* connection = x11->connection();
            // GetInputFocus has a reply; once it arrives the X server has handled every request
            // sent before it, the painted pixels among them.
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
            ScreenPath.push_back(Now() - tickStart_);
            paintPending_ = false;
        }
        return result;
    }

private:
    double tickStart_ = 0;
    bool paintPending_ = false;
};

// Prints one JSON member, "name": [values], with a comma after it unless it is the last.
void Print(const char* name, const std::vector<double>& values, bool last = false) {
    std::printf("\"%s\": [", name);
    for (std::size_t i = 0; i < values.size(); ++i) std::printf("%s%.4f", i ? ", " : "", values[i]);
    std::printf("]%s\n", last ? "" : ",");
}

}  // namespace

int main(int argc, char** argv) {
    const int runsPerMode = argc > 1 ? std::atoi(argv[1]) : 3;
    int qtArgc = 1;
    TimingApplication app(qtArgc, argv);
    tovalesk::TovaleskWindow window(QStringLiteral("https://bench.example"));
    app.Window = &window;
    // Without the timer or the xcb platform there is nothing to time, so the program stops with 2.
    app.StepQTimer = window.Timer1().findChild<QTimer*>();
    if (!app.StepQTimer || !app.nativeInterface<QNativeInterface::QX11Application>()) {
        std::fprintf(stderr, "needs the xcb platform and the step timer\n");
        return 2;
    }
    window.show();
    QEventLoop settle;
    // Half a second of events lets the window show and paint before the clock starts.
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    app.Clock.start();

    std::vector<double> modes, ticks, durations, longestIntervals;
    for (int run = 0; run < runsPerMode; ++run) {
        for (int mode = 0; mode < window.Option1().Count(); ++mode) {
            app.TickStarts.clear();
            QEventLoop loop;
            app.WaitingForEnd = &loop;
            const double clicked = app.Now();
            // The click starts the mode's traversal; loop.exec returns when notify sees its last
            // tick.
            window.Option1().Item(mode)->click();
            loop.exec();
            app.WaitingForEnd = nullptr;
            // The longest interval counts the gap from the click to the first tick as well as each
            // gap between ticks.
            double longest = app.TickStarts.front() - clicked;
            for (std::size_t i = 1; i < app.TickStarts.size(); ++i) {
                longest = std::max(longest, app.TickStarts[i] - app.TickStarts[i - 1]);
            }
            modes.push_back(mode);
            ticks.push_back(double(app.TickStarts.size()));
            // The duration runs from the click to the last tick's start, to set against ticks x 50
            // ms.
            durations.push_back(app.TickStarts.back() - clicked);
            longestIntervals.push_back(longest);
            QEventLoop pause;
            // 100 ms of events between runs, outside any traversal, before the next click.
            QTimer::singleShot(100, &pause, &QEventLoop::quit);
            pause.exec();
        }
    }
    std::printf("{\n");
    Print("mode", modes);
    Print("ticks", ticks);
    Print("duration_ms", durations);
    Print("longest_interval_ms", longestIntervals);
    // ScreenPath gathers every measured paint over all runs and modes, so its length need not
    // match the tick counts.
    Print("screen_path_ms", app.ScreenPath, true);
    std::printf("}\n");
    return 0;
}

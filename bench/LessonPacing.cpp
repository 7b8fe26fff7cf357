// How closely the lesson window keeps to its speed setting: one run of a
// mode played at each speed, offscreen, every step's time taken as the
// window shows it. Prints JSON: per speed the interval set, the median and
// the longest step, and the whole run against steps x interval.
//
// usage: lesson_pacing [MODE]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "LessonTexts.h"
#include "LessonWindow.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int mode = argc > 1 ? std::atoi(argv[1]) : 3;
    tovalesk::LessonWindow window;
    window.show();
    std::printf("[");
    for (int speed = 0; speed < int(std::size(tovalesk::lesson::SpeedFactors)); ++speed) {
        window.SetSpeed(speed);
        window.ChooseMode(mode);
        std::vector<double> times;
        QElapsedTimer clock;
        QEventLoop loop;
        const auto changed = QObject::connect(&window, &tovalesk::LessonWindow::PositionChanged, [&] {
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (window.Position() == window.Run().Last()) loop.quit();
        });
        clock.start();
        window.TogglePlay();
        loop.exec();
        QObject::disconnect(changed);
        if (window.Playing()) window.TogglePlay();
        std::vector<double> steps;
        double previous = 0.0;
        for (const double t : times) {
            steps.push_back(t - previous);
            previous = t;
        }
        std::vector<double> sorted = steps;
        std::sort(sorted.begin(), sorted.end());
        const double expected = double(steps.size()) * window.IntervalMs();
        std::printf(
            "%s{\"interval_ms\": %d, \"steps\": %zu, \"median_ms\": %.3f, \"longest_ms\": %.3f, "
            "\"total_ms\": %.3f, \"expected_ms\": %.1f}",
            speed ? ", " : "", window.IntervalMs(), steps.size(), sorted[sorted.size() / 2], sorted.back(),
            times.back(), expected);
    }
    std::printf("]\n");
    return 0;
}

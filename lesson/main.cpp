// tovalesk-lesson: the lesson window, or, with --grab, a picture of it in a
// given state, drawn without showing it.
#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "ExitStatus.h"
#include "CanvasView.h"
#include "LessonWindow.h"

namespace {

using namespace tovalesk;

constexpr const char* Help = R"(usage: tovalesk-lesson [--mode N | STEP...] [--tick K] [--scale S]
                       [--outlines on|off] [--grab FILE.png]

The lesson window: one traversal slowed, stepped and explained. Choose a mode
in the window, or give one here; STEPs are as for tovalesk-trace (click:N,
tick, tick*K, run), for a switch of mode in mid-run.

options:
  --mode N             option button N (0 to 10) from the start: click:N run
  --tick K             open at tick K, from 0 to the run's last tick
  --scale S            the canvas enlarged S times, 1 to 6 (default: the
                       largest that fits the screen comfortably)
  --outlines on|off    outline the tick's rectangles (default on)
  --grab FILE.png      draw the window in that state into FILE.png without
                       showing it, and end
  -h, --help           this text

keys: Space plays and pauses, the arrows step a tick, Home and End jump.

exit status: 0 done; 2 bad arguments, or the picture could not be written (one
line on standard error says why).
)";

int Refuse(const std::string& why) {
    std::fprintf(stderr, "tovalesk-lesson: %s (try --help)\n", why.c_str());
    return ExitBadArguments;
}

// The largest factor at which the whole window, with room for its frame,
// fits the screen's free area.
int ComfortableScale(LessonWindow& window, const QScreen* screen) {
    if (!screen) return 2;
    const QSize room = screen->availableGeometry().size() - QSize(40, 60);
    for (int scale = LargestLessonScale; scale > 1; --scale) {
        window.View()->SetPreferredScale(scale);
        if (window.layout()) window.layout()->activate();
        const QSize wanted = window.sizeHint();
        if (wanted.width() <= room.width() && wanted.height() <= room.height()) return scale;
    }
    return 1;
}

int Run(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Parsed<LessonOptions> parsed = ParseLessonArguments(arguments);
    if (const std::string* error = ErrorOf(parsed)) return Refuse(*error);
    const LessonOptions& options = std::get<LessonOptions>(parsed);
    if (options.Help) {
        std::fputs(Help, stdout);
        return std::fflush(stdout) == 0 ? ExitDone : ExitBadArguments;
    }
    // A picture made without a screen: Qt's offscreen platform draws it.
    if (!options.Grab.empty()) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovalesk-lesson"));
    QApplication::setDesktopFileName(QStringLiteral(TOVALESK_APP_ID ".Lesson"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tovalesk/tovalesk-lesson-64.png")));
    // Qt's own texts (context menus) in Bulgarian, like the rest.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/tovalesk/translations/qtbase_bg.qm"))) QApplication::installTranslator(translator);
    // Read from the back of a classroom: larger than a desktop's default.
    QFont font = QApplication::font();
    font.setPointSizeF(std::max(font.pointSizeF(), 13.0));
    QApplication::setFont(font);

    LessonWindow window;
    window.SetSchedule(options.Steps);
    if (options.Tick) {
        if (*options.Tick > window.Run().LastTick()) {
            return Refuse("--tick " + std::to_string(*options.Tick) + ": the run has ticks 0 to " +
                          std::to_string(window.Run().LastTick()));
        }
        window.GoTo({int(*options.Tick), false});
    }
    window.SetOutlines(options.Outlines);
    const int scale = options.Scale.value_or(ComfortableScale(window, QGuiApplication::primaryScreen()));
    window.SetScale(scale);

    if (!options.Grab.empty()) {
        // Laid out and polished as if shown, but never on a screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QSaveFile file(QString::fromLocal8Bit(options.Grab.c_str()));
        if (!file.open(QIODevice::WriteOnly) || !window.grab().save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "tovalesk-lesson: cannot write %s: %s\n", options.Grab.c_str(),
                         file.errorString().toLocal8Bit().constData());
            return ExitBadArguments;
        }
        return ExitDone;
    }
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing but a shortage of memory throws past Run; it ends the lesson
    // with one line, as a run-time error ends the other tools.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovalesk-lesson: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "tovalesk-lesson: unknown error\n");
    }
    return ExitRuntimeError;
}

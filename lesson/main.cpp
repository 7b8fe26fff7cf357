// tovalesk-lesson: the lesson window, or, with --grab, a picture of it in a
// given state, drawn without showing it.
#include <QApplication>
#include <QBuffer>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "CanvasView.h"
#include "ExitStatus.h"
#include "FocusRing.h"
#include "Layout.h"
#include "LessonTexts.h"
#include "LessonWindow.h"
#include "Messages.h"
#include "Modes.h"
#include "Outputs.h"
#include "ProgramMain.h"
#include "QtStart.h"

namespace {

using namespace tovalesk;

std::string Help() {
    return QString::fromUtf8(lesson::CommandLineHelp.data(), qsizetype(lesson::CommandLineHelp.size()))
        .arg(ModeCount - 1)
        .arg(LargestLessonScale)
        .arg(QString::fromStdString(DesignPictureText()))
        .toStdString();
}

// The lesson speaks Bulgarian, on its command line as in its window.
const ArgumentWords& Words = BulgarianArguments;

int Refuse(const std::string& why) {
    std::fprintf(stderr, "tovalesk-lesson: %s %s\n", why.c_str(), std::string(Words.TryHelp).c_str());
    return ExitBadArguments;
}

int RefuseOutput(const OutputError& error) {
    std::fprintf(stderr, "tovalesk-lesson: %s\n", OutputErrorText(error, Words).c_str());
    return ExitBadArguments;
}

// The room a window manager's frame takes from a screen.
const QSize FrameRoom(16, 48);
// A grab is drawn as the window opens on a projector's common screen,
// whatever screen (if any) the grab is made on.
const QSize GrabScreen(1920, 1080);

// The screen's free area less a frame.
QSize Room(const QScreen* screen) {
    if (!screen) return QSize(1024, 768) - FrameRoom;
    return screen->availableGeometry().size() - FrameRoom;
}

int ToolMain(int argc, char** argv) {
    // Qt reads the toolkit's own options; the lesson's are read above them.
    int qtArgc = argc > 0 ? 1 : 0;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Parsed<LessonOptions> parsed = ParseLessonArguments(arguments, Words);
    if (const std::string* error = ErrorOf(parsed)) return Refuse(*error);
    const LessonOptions& options = std::get<LessonOptions>(parsed);
    if (options.Help) {
        std::fputs(Help().c_str(), stdout);
        return std::fflush(stdout) == 0 ? ExitDone : ExitBadArguments;
    }
    // Where the picture goes is judged before any work is done.
    FileOutput grab;
    if (!options.Grab.empty()) {
        try {
            grab = PlanFile(options.Grab);
        } catch (const OutputError& error) {
            return RefuseOutput(error);
        }
        // A picture made without a screen: Qt's offscreen platform draws it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QtProgram program;
    program.Name = QStringLiteral("tovalesk-lesson");
    program.DesktopId = QStringLiteral(TOVALESK_APP_ID ".Lesson");
    program.Icon = QStringLiteral(":/tovalesk/tovalesk-lesson-64.png");
    // Read from the back of a classroom: larger than a desktop's default.
    program.Fonts = QtProgram::Font::Desktop;
    program.SmallestPoints = 13.0;
    const auto app = StartQtProgram(qtArgc, argv, program);
    // A focus ring that can be seen on every control of the lesson.
    QApplication::setStyle(new FocusRingStyle);

    LessonWindow window;
    if (!options.Base.empty()) {
        const auto problem =
            window.TakePictures({QString::fromStdString(options.Base), QString::fromStdString(options.Second)});
        if (problem) {
            std::fprintf(stderr, "tovalesk-lesson: %s\n", problem->toUtf8().constData());
            return ExitBadArguments;
        }
    }
    window.SetSchedule(options.Steps);
    if (!options.Solution.empty()) {
        if (const auto problem = window.TakeSolution(QString::fromStdString(options.Solution))) {
            std::fprintf(stderr, "tovalesk-lesson: %s\n", problem->toUtf8().constData());
            return ExitBadArguments;
        }
    }
    if (options.Tick) {
        if (*options.Tick > window.Run().LastTick()) {
            return Refuse(
                Filled(Words.TickPastRun, {std::to_string(*options.Tick), std::to_string(window.Run().LastTick())}));
        }
        window.GoTo({int(*options.Tick), false});
    }
    window.SetOutlines(options.Outlines);
    if (options.Scale) {
        window.SetScale(*options.Scale);
    } else {
        window.FitTo(options.Grab.empty() ? Room(QGuiApplication::primaryScreen()) : GrabScreen - FrameRoom);
    }

    if (!options.Grab.empty()) {
        // Laid out and polished as if shown, but never on a screen.
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const QPixmap drawn = options.GrabCanvasOnly ? window.View()->grab() : window.grab();
        if (!drawn.save(&buffer, "PNG")) {
            std::fprintf(stderr, "tovalesk-lesson: %s\n", std::string(Words.CannotEncode).c_str());
            return ExitFailed;
        }
        try {
            Write(grab, std::string_view(png.constData(), std::size_t(png.size())));
        } catch (const OutputError& error) {
            return RefuseOutput(error);
        }
        return ExitDone;
    }
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-lesson", ToolMain, argc, argv); }

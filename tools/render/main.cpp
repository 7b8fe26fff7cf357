// tovalesk-render: the classroom companion. Makes pictures of what a
// traversal does, from the same engine, pixel conversion and photographs as
// the program: the canvas after every tick, an animation, an arrival-time
// map of one mode, and a contact sheet of all eleven.
#include <unistd.h>
#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Animation.h"
#include "Arguments.h"
#include "ExitStatus.h"
#include "Layout.h"
#include "Modes.h"
#include "Outputs.h"
#include "ProgramMain.h"
#include "Render.h"
#include "RuntimeError.h"

namespace {

using namespace tovalesk;

// %1 the last option button, %2 the most ticks of one step, %3 the pictures' size.
constexpr const char* HelpTemplate = R"(usage: tovalesk-render COMMAND [OPTIONS] --out PATH

commands:
  frames    (--mode N | STEP...) --out DIR       the canvas after every tick, as DIR/frame-0001.png ...
  animation (--mode N | STEP...) --out FILE.webp the same run as an animated WebP, 50 ms a tick
  arrival   --mode N --out FILE.png              each pixel coloured by the tick the second picture reaches it
  sheet     [--at FRACTION] --out FILE.png       all eleven modes at FRACTION (0 to 1, default 0.5) of their runs

N is an option button, 0 to %1. STEPs are as for tovalesk-trace: click:N, tick,
tick*K (K from 1 to %2), run. Pictures are %3 pixels, one pixel
to the program's pixel; PNG files are 24-bit colour, the animation lossless.

--out:
  a new or regular file   replaced whole once it is complete, or left as it was
                          (a symbolic link is followed and stays a link)
  a FIFO or a character   written in place as a stream, as --out /dev/stdout
  device
  a folder, a socket or   refused
  a block device
  frames DIR              a new folder, or one that holds the frames of an
                          earlier run and nothing else: the new frames replace
                          them as one act once all are written; a failed run
                          leaves the earlier frames as they were

-h, --help                this text

exit status: 0 done; 1 a picture could not be encoded; 2 bad arguments, or the
output could not be written (one line on standard error says why); 3 a
run-time error in the engine.
)";

// Reports the message and exits the process with the given status; it never returns.
[[noreturn]] void Fail(int status, const std::string& message) {
    std::fprintf(stderr, "tovalesk-render: %s\n", message.c_str());
    std::exit(status);
}

// A progress line, only where somebody watches a terminal.
void Progress(const char* what, std::size_t done, std::size_t total) {
    // The terminal check runs once. The carriage return rewrites the same line, and the line is
    // ended once done reaches total.
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    if (!terminal) return;
    std::fprintf(stderr, "\r%s %zu/%zu", what, done, total);
    if (done == total) std::fprintf(stderr, "\n");
}

// Encodes in memory. A failed encoding exits with status 1, so the caller never receives a partial
// PNG.
std::string Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) Fail(ExitFailed, "cannot encode a PNG");
    return bytes.toStdString();
}

// Each arg() fills the lowest remaining placeholder, so the order of the calls has to follow %1,
// %2, %3.
std::string Help() {
    return QString::fromUtf8(HelpTemplate)
        .arg(ModeCount - 1)
        .arg(MaxTicksPerStep)
        .arg(QString::fromStdString(DesignPictureText()))
        .toStdString();
}

int ToolMain(int argc, char** argv) {
    // Drops the program name, and std::min keeps this within bounds when argc is 0.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const Parsed<RenderOptions> parsed = ParseRenderArguments(arguments);
    if (const std::string* error = ErrorOf(parsed)) {
        Fail(ExitBadArguments, *error + " (tovalesk-render --help tells more)");
    }
    const RenderOptions& options = std::get<RenderOptions>(parsed);
    if (options.Help) {
        std::fputs(Help().c_str(), stdout);
        // A help text that could not be written exits with 2, the status for output that could not
        // be written.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? ExitDone : ExitBadArguments;
    }
    // Text is drawn with the window's font; no window is opened, and Qt's
    // remark on a session without a runtime folder is no news on a terminal.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A lambda with no captures can convert to a QtMessageHandler, so the earlier handler is kept
    // in a static where the filter can reach it. Installing null hands back the handler that was
    // in place.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
            previous(type, context, message);
        }
    });
    // Qt sees only the program name, so the tool's own arguments are never read as Qt options.
    // qtArgc lives as long as app, which holds a reference to it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    try {
        if (options.Command == "frames") {
            // Where the frames go is judged before any work is done.
            const FramesOutput out = PlanFrames(options.Out);
            std::vector<std::string> frames;
            // Every frame is encoded before WriteFrames writes any of them, so a PNG failure
            // leaves the earlier frames untouched.
            for (const PixelImage& canvas : CanvasAfterEachTick(options.Steps)) frames.push_back(Png(ToImage(canvas)));
            const auto warning =
                WriteFrames(out, frames, [](std::size_t done, std::size_t total) { Progress("frame", done, total); });
            // A warning from writing the frames is reported, but the run still counts as done.
            if (warning) std::fprintf(stderr, "tovalesk-render: %s\n", warning->c_str());
            return ExitDone;
        }
        // The output is planned before any rendering, so an unusable --out fails with status 2
        // before any work is done.
        const FileOutput out = PlanFile(options.Out);
        std::string bytes;
        if (options.Command == "animation") {
            const std::vector<PixelImage> canvases = CanvasAfterEachTick(options.Steps);
            // The animation has no partial progress to report, so one complete line is printed.
            Progress("frames", canvases.size(), canvases.size());
            bytes = Animation(canvases, BasePicture()).toStdString();
            // Animation returns nothing when the encoder fails, so empty bytes map to status 1.
            if (bytes.empty()) Fail(ExitFailed, "the WebP encoder failed");
        } else if (options.Command == "arrival") {
            bytes = Png(ArrivalMap(*options.Mode));
        } else {
            bytes = Png(ContactSheet(options.Fraction));
        }
        Write(out, bytes);
    } catch (const OutputError& error) {
        Fail(ExitBadArguments, error.Message);
    } catch (const RuntimeError& error) {
        Fail(ExitRuntimeError, std::string("run-time error: ") + error.what());
    }
    return ExitDone;
}

}  // namespace

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-render", ToolMain, argc, argv); }

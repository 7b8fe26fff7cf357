// tovalesk-render: the classroom companion. Makes pictures of what a
// traversal does, from the same engine, pixel conversion and photographs as
// the program: the canvas after every tick, an animation, an arrival-time
// map of one mode, and a contact sheet of all eleven.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QBuffer>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

#include "ExitStatus.h"
#include "Modes.h"
#include "Render.h"
#include "RuntimeError.h"

namespace {

using namespace tovalesk;


constexpr const char* Help = R"(usage: tovalesk-render COMMAND [OPTIONS] --out PATH

commands:
  frames    (--mode N | STEP...) --out DIR       the canvas after every tick, as DIR/frame-0001.png ...
  animation (--mode N | STEP...) --out FILE.webp the same run as an animated WebP, 50 ms a tick
  arrival   --mode N --out FILE.png              each pixel coloured by the tick the second picture reaches it
  sheet     [--at FRACTION] --out FILE.png       all eleven modes at FRACTION (0 to 1, default 0.5) of their runs

N is an option button, 0 to 10. STEPs are as for tovalesk-trace: click:N, tick, tick*K, run.
Exit status: 0 done, 1 the output could not be made, 2 bad arguments or an unwritable output, 3 a run-time error.
)";

struct Options {
    std::string Command;
    std::optional<int> Mode;
    std::vector<Step> Steps;
    double Fraction = 0.5;
    QString Out;
};

[[noreturn]] void Fail(int status, const std::string& message) {
    std::fprintf(stderr, "tovalesk-render: %s\n", message.c_str());
    std::exit(status);
}

std::optional<Options> Parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options options;
    options.Command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options.Out = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--mode" && hasValue) {
            const std::string value = argv[++i];
            char* end = nullptr;
            const long mode = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || !IsTraversalMode(int(mode)) || mode != long(int(mode))) {
                Fail(ExitBadArguments, "unknown mode " + value + " (the option buttons are 0 to 10)");
            }
            options.Mode = int(mode);
        } else if (arg == "--at" && hasValue) {
            const std::string value = argv[++i];
            char* end = nullptr;
            options.Fraction = std::strtod(value.c_str(), &end);
            if (value.empty() || *end != '\0' || !(options.Fraction >= 0.0 && options.Fraction <= 1.0)) {
                Fail(ExitBadArguments, "--at wants a fraction from 0 to 1, not " + value);
            }
        } else if (const auto step = ParseStep(arg)) {
            options.Steps.push_back(*step);
        } else {
            return std::nullopt;
        }
    }
    if (options.Out.isEmpty()) return std::nullopt;
    const bool runs = options.Command == "frames" || options.Command == "animation";
    if (runs && options.Mode.has_value() == !options.Steps.empty()) return std::nullopt;
    if (options.Command == "arrival" && (!options.Mode || !options.Steps.empty())) return std::nullopt;
    if (options.Command == "sheet" && (options.Mode || !options.Steps.empty())) return std::nullopt;
    if (!runs && options.Command != "arrival" && options.Command != "sheet") return std::nullopt;
    if (options.Mode) options.Steps = {Step{Step::Kind::Click, *options.Mode, 0}, Step{Step::Kind::Run, 0, 0}};
    return options;
}

// A progress line, only where somebody watches a terminal.
void Progress(const char* what, std::size_t done, std::size_t total) {
    static const bool terminal = isatty(STDERR_FILENO) != 0;
    if (!terminal) return;
    std::fprintf(stderr, "\r%s %zu/%zu", what, done, total);
    if (done == total) std::fprintf(stderr, "\n");
}

// Writes a whole file or nothing: a failure leaves no part of it behind.
void WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        Fail(ExitBadArguments, "cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) Fail(ExitFailed, "cannot encode a PNG");
    return bytes;
}

void WriteFrames(const std::vector<PixelImage>& canvases, const QString& folder) {
    QDir dir(folder);
    const bool existed = dir.exists();
    if (!existed && !QDir().mkpath(folder)) Fail(ExitBadArguments, "cannot make the folder " + folder.toStdString());
    QStringList written;
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("frame-%1.png").arg(i + 1, 4, 10, QLatin1Char('0')));
        QSaveFile file(path);
        const QByteArray bytes = Png(ToImage(canvases[i]));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            // Nothing half-written: the frames of this run go, and a folder made for them.
            for (const QString& done : written) QFile::remove(done);
            if (!existed) QDir().rmdir(folder);
            Fail(ExitBadArguments, "cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
        }
        written << path;
        Progress("frame", i + 1, canvases.size());
    }
}

// The folder that will hold a file must be there and writable before any
// work is done.
void CheckFolderOf(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        Fail(ExitBadArguments, "cannot write into " + folder.filePath().toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(Help, stdout);
            return 0;
        }
    }
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs(Help, stderr);
        return ExitBadArguments;
    }
    // Text is drawn with the window's font; no window is opened, and Qt's
    // remark on a session without a runtime folder is no news on a terminal.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
            previous(type, context, message);
        }
    });
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    try {
        if (options->Command == "frames") {
            WriteFrames(CanvasAfterEachTick(options->Steps), options->Out);
        } else if (options->Command == "animation") {
            CheckFolderOf(options->Out);
            const std::vector<PixelImage> canvases = CanvasAfterEachTick(options->Steps);
            Progress("frames", canvases.size(), canvases.size());
            const QByteArray webp = Animation(canvases, BasePicture());
            if (webp.isEmpty()) Fail(ExitFailed, "the WebP encoder failed");
            WriteWhole(options->Out, webp);
        } else if (options->Command == "arrival") {
            CheckFolderOf(options->Out);
            WriteWhole(options->Out, Png(ArrivalMap(*options->Mode)));
        } else {
            CheckFolderOf(options->Out);
            WriteWhole(options->Out, Png(ContactSheet(options->Fraction)));
        }
    } catch (const RuntimeError& error) {
        Fail(ExitRuntimeError, std::string("run-time error: ") + error.what());
    }
    return 0;
}

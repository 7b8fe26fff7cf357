// tovalesk-decode: decodes a photograph with Qt's own decoder, at build
// time, into the pixels the program shows, so that the program finds them
// ready and loads no image plugin at start. The JPEG files stay the source;
// the build makes the pixels again whenever one changes.
//
// usage: tovalesk-decode PICTURE OUT.rgb32 (a pixel file: pixels/PixelFile.h)
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>

#include "Arguments.h"
#include "ExitStatus.h"
#include "Outputs.h"
#include "PixelFile.h"
#include "ProgramMain.h"
#include "QtPixels.h"

namespace {

constexpr const char* Usage = "usage: tovalesk-decode PICTURE OUT.rgb32\n";

int ToolMain(int argc, char** argv) {
    // Help wherever it is asked for, as by every tool.
    if (tovalesk::AsksForHelp({argv + std::min(argc, 1), argv + argc})) {
        std::fputs(Usage, stdout);
        return std::fflush(stdout) == 0 ? tovalesk::ExitDone : tovalesk::ExitBadArguments;
    }
    if (argc != 3) {
        std::fputs(Usage, stderr);
        return tovalesk::ExitBadArguments;
    }
    const QImage decoded(QString::fromLocal8Bit(argv[1]));
    if (decoded.isNull()) {
        std::fprintf(stderr, "tovalesk-decode: cannot decode %s\n", argv[1]);
        return tovalesk::ExitFailed;
    }
    try {
        tovalesk::WriteFile(argv[2], tovalesk::PixelFileBytes(tovalesk::ToPixels(decoded)));
    } catch (const tovalesk::OutputError& error) {
        std::fprintf(stderr, "tovalesk-decode: %s\n", error.Message.c_str());
        return tovalesk::ExitBadArguments;
    }
    return tovalesk::ExitDone;
}

}  // namespace

int main(int argc, char** argv) { return tovalesk::RunProgram("tovalesk-decode", ToolMain, argc, argv); }

// How every Qt program of ours starts.
#include "QtStart.h"

#include <dlfcn.h>
#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "DesignFont.h"
#include "ExitStatus.h"
#include "Messages.h"

namespace tovalesk {
namespace {

// What Qt says while it starts, held back until it is known whether it
// started: a display that cannot be reached gives a run of platform plugin
// messages and then a fatal one, which become one line of ours instead.
struct HeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const QString where = display.isEmpty() && wayland.isEmpty()
                                  ? QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set")
                                  : QStringLiteral("DISPLAY=\"%1\", WAYLAND_DISPLAY=\"%2\"")
                                        .arg(QString::fromLocal8Bit(display), QString::fromLocal8Bit(wayland));
        std::fprintf(stderr, "%s: %s\n", QString::fromUtf8(NoDisplayLine).toLocal8Bit().constData(),
                     where.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(ExitNoDisplay);
    }
    held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

std::unique_ptr<QApplication> StartQtProgram(int& argc, char** argv, const QtProgram& program) {
    // The font configuration (reading and parsing its XML files) is the
    // largest single cost of a start, and nothing before the first font
    // needs it: it is read on a thread of its own while the toolkit connects
    // to the display, and waited for before the first font. This thread runs
    // fontconfig alone, no Qt code; fontconfig makes its configuration once,
    // whichever thread asks first. fontconfig is loaded as a library of Qt's
    // GUI module and asked for here by name: a library of the program's own
    // would be one more place where the dynamic linker looks up every symbol
    // of every library before the first frame.
    using FontConfigurationStart = int (*)();
    const auto startFontConfiguration = reinterpret_cast<FontConfigurationStart>(dlsym(RTLD_DEFAULT, "FcInit"));
    std::thread fontConfiguration([startFontConfiguration] {
        if (startFontConfiguration) startFontConfiguration();
    });
    previousHandler = qInstallMessageHandler(HoldWhileStarting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        if (previousHandler) {
            previousHandler(message.Type, context, message.Text);
        } else {
            qt_message_output(message.Type, context, message.Text);
        }
    }
    held.clear();
    fontConfiguration.join();
    ConfigureQtProgram(*app, program);
    if (program.Fonts == QtProgram::Font::Design) {
        // The design's font is every widget's font from the first one on: a
        // widget made before would lay out its empty contents in the default
        // font first, with a font engine of its own that is never drawn.
        QApplication::setFont(DesignFont());
    } else {
        QFont font = QApplication::font();
        font.setPointSizeF(std::max(font.pointSizeF(), program.SmallestPoints));
        QApplication::setFont(font);
    }
    return app;
}

void ConfigureQtProgram(QCoreApplication& app, const QtProgram& program) {
    if (!program.Name.isEmpty()) QCoreApplication::setApplicationName(program.Name);
    // The id that the desktop entry is named by, so that a Wayland desktop
    // shows the window with the entry's name and icon.
    QGuiApplication::setDesktopFileName(program.DesktopId);
    if (!program.Icon.isEmpty()) QGuiApplication::setWindowIcon(QIcon(program.Icon));
    // Qt's own texts (a message box's button, a context menu) in Bulgarian,
    // as the program's own are. The translation travels inside the program,
    // as the pictures do.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/tovalesk/translations/qtbase_bg.qm"))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace tovalesk

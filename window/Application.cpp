// The program's start and run.
#include "Application.h"

#include <QByteArray>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Accessibility.h"
#include "ExitStatus.h"
#include "Messages.h"
#include "RuntimeErrorReport.h"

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

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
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
    ConfigureApplication(*app);
    return app;
}

void ConfigureApplication(QCoreApplication& app) {
    // The id that the desktop entry is named by, so that a Wayland desktop
    // shows the window with the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TOVALESK_APP_ID));
    // Qt's own texts (a message box's button, the text box's context menu)
    // in Bulgarian, as the window's own are. The translation travels inside
    // the program, as the pictures do.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/tovalesk/translations/qtbase_bg.qm"))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    InstallAccessibility();
}

int RunWindow(TovaleskWindow& window) {
    if (RuntimeErrorReported()) return ExitRuntimeError;
    window.show();
    return QApplication::exec();
}

}  // namespace tovalesk

// The program's start and run.
#include "Application.h"

#include "ExitStatus.h"
#include "RuntimeErrorReport.h"

namespace tovalesk {

QtProgram WindowProgram() {
    // Only DesktopId is set here, from the build's TOVALESK_APP_ID; every other field keeps
    // QtProgram's default.
    QtProgram program;
    program.DesktopId = QStringLiteral(TOVALESK_APP_ID);
    return program;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    return StartQtProgram(argc, argv, WindowProgram());
}

int RunWindow(TovaleskWindow& window) {
    // The check comes before show(), so a window whose Form_Load failed never appears.
    if (RuntimeErrorReported()) return ExitRuntimeError;
    window.show();
    return QApplication::exec();
}

}  // namespace tovalesk

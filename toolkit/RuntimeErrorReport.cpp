// The report of an unhandled run-time error.
#include "RuntimeErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "Messages.h"
#include "RuntimeError.h"

namespace tovalesk {
namespace {

bool reported = false;

void Report(const QString& line) {
    // Ticks and clicks keep arriving while the message box is open; none of
    // them runs a handler any more.
    reported = true;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ErrorReportTitle), line, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setInformativeText(QString::fromUtf8(ProgramWillClose));
    box.exec();
    QCoreApplication::exit(ExitRuntimeError);
}

}  // namespace

QString RuntimeErrorLine(const std::exception& error) {
    const auto* runtime = dynamic_cast<const RuntimeError*>(&error);
    const std::string detail = runtime ? RuntimeErrorDetail(*runtime) : std::string(error.what());
    return QString::fromUtf8(RuntimeErrorPrefix) + QString::fromStdString(detail);
}

bool RuntimeErrorReported() { return reported; }

void RunHandler(const std::function<void()>& handler) {
    if (reported) return;
    try {
        handler();
    } catch (const std::exception& error) {
        Report(RuntimeErrorLine(error));
    } catch (...) {
        Report(QString::fromUtf8(RuntimeErrorPrefix) + QString::fromUtf8(UnknownErrorText));
    }
}

}  // namespace tovalesk

// The report of an unhandled run-time error.
#include "RuntimeErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace tovalesk {
namespace {

bool reported = false;

void Report(const QString& line) {
    // Ticks and clicks keep arriving while the message box is open; none of
    // them runs a handler any more.
    reported = true;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tovalesk"), line, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setInformativeText(QStringLiteral("Програмата ще бъде затворена."));
    box.exec();
    QCoreApplication::exit(ExitRuntimeError);
}

}  // namespace

QString RuntimeErrorLine(const std::exception& error) {
    return QStringLiteral("Грешка по време на изпълнение: ") + QString::fromUtf8(error.what());
}

bool RuntimeErrorReported() { return reported; }

void RunHandler(const std::function<void()>& handler) {
    if (reported) return;
    try {
        handler();
    } catch (const std::exception& error) {
        Report(RuntimeErrorLine(error));
    } catch (...) {
        Report(QStringLiteral("Грешка по време на изпълнение: неизвестна грешка"));
    }
}

}  // namespace tovalesk

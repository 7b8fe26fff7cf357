// The edge of every event handler: a run-time error that leaves a handler is
// reported once, to the user and on standard error, and ends the program.
#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "ExitStatus.h"

namespace tovalesk {

// Runs a handler. An exception that leaves it never reaches Qt's event loop:
// it is reported, the program stops running handlers and ends with
// ExitRuntimeError once the user has read the report.
void RunHandler(const std::function<void()>& handler);

// Whether an error has been reported; afterwards no handler runs.
bool RuntimeErrorReported();

// The report's one line: "Грешка по време на изпълнение: <text>".
QString RuntimeErrorLine(const std::exception& error);

}  // namespace tovalesk

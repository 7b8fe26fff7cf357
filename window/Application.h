// The program's start and run, shared by the program and its test builds:
// the program as the desktop knows it, the window shown and the events
// delivered.
#pragma once

#include <QApplication>
#include <memory>

#include "QtStart.h"
#include "TovaleskWindow.h"

namespace tovalesk {

// The program to the desktop: its desktop entry's id, the design's font. The
// window sets its own icon from pixels it carries.
QtProgram WindowProgram();

// Starts the toolkit for the window (StartQtProgram with WindowProgram()).
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Shows the window and delivers events until it is closed. A run-time error
// reported while the window was built, in Form_Load, ends the program with
// ExitRuntimeError before any event is delivered.
int RunWindow(TovaleskWindow& window);

}  // namespace tovalesk

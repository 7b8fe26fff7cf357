// The program's start and run, shared by the program and its test builds:
// the toolkit started (or one clear line where there is no display), Qt's
// own texts in Bulgarian, the window shown and the events delivered.
#pragma once

#include <QApplication>
#include <memory>

#include "TovaleskWindow.h"

namespace tovalesk {

// Starts the toolkit. Where no display can be reached, prints one line in
// Bulgarian and English and ends the program with ExitNoDisplay. `argc` is
// the toolkit's count of arguments and must outlive the application.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// What the program sets on a started application: the id of its desktop
// entry and Qt's own texts in Bulgarian. (The window installs the accessible
// interfaces of its controls itself.) StartApplication does this; tests that
// start Qt themselves call it.
void ConfigureApplication(QCoreApplication& app);

// Shows the window and delivers events until it is closed. A run-time error
// reported while the window was built, in Form_Load, ends the program with
// ExitRuntimeError before any event is delivered.
int RunWindow(TovaleskWindow& window);

}  // namespace tovalesk

// How every Qt program of ours starts: the toolkit connected to the display
// (or one clear line and ExitNoDisplay where there is none), the program's
// names and icon for the desktop, Qt's own texts in Bulgarian, and the
// program's font on every widget from the first one on.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

namespace tovalesk {

// Who a program is to the desktop, and which font its widgets take.
struct QtProgram {
    // The application's name; empty keeps the executable's.
    QString Name;
    // The id its desktop entry is named by, which a Wayland desktop sees.
    QString DesktopId;
    // A resource with the windows' icon; empty where the window sets its own.
    QString Icon;
    // The design's font on every widget, or the desktop's own font at no
    // less than `SmallestPoints` points (read from the back of a classroom).
    enum class Font { Design, Desktop };
    Font Fonts = Font::Design;
    double SmallestPoints = 0.0;
};

// Starts the toolkit. Where no display can be reached, prints one line in
// Bulgarian and English and ends the program with ExitNoDisplay. `argc` is
// the toolkit's count of arguments and must outlive the application.
std::unique_ptr<QApplication> StartQtProgram(int& argc, char** argv, const QtProgram& program);

// What a started application is given: its names, its icon and Qt's own
// texts in Bulgarian. StartQtProgram does this; tests that start Qt
// themselves call it.
void ConfigureQtProgram(QCoreApplication& app, const QtProgram& program);

}  // namespace tovalesk

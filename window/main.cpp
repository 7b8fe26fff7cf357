// The program's entry hands control at once to the toolkit and the window.
#include "Application.h"

int main(int argc, char** argv) {
    // The program reads no command line: Qt sees the program's name only.
    int qtArgc = argc > 0 ? 1 : 0;
    const auto app = tovalesk::StartApplication(qtArgc, argv);
    tovalesk::TovaleskWindow window(QStringLiteral(TOVALESK_WEB_ADDRESS));
    return tovalesk::RunWindow(window);
}

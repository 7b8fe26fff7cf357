// A test build of the program whose engine starts close to the 16-bit limit
// of the height, over a source tall enough to let a vertical mode reach it:
// the first tick of a vertical mode goes on, the second overflows.
#include <QApplication>

#include "TovaleskWindow.h"

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    tovalesk::TovaleskWindow window(QStringLiteral("https://test.example"));
    tovalesk::TraversalState& state = window.StateForTesting();
    state.SourceHeight = 70000.0F;
    state.RevealHeight = 32700;
    window.show();
    return QApplication::exec();
}

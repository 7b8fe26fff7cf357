// Test builds of the program, each with one run-time error on purpose:
//   TOVALESK_FAULT_OVERFLOW: the engine starts near the 16-bit limit of the
//     height over a source tall enough for a vertical mode to reach it; the
//     second tick of a vertical mode overflows.
//   TOVALESK_FAULT_TOOLKIT: the second picture box loses its picture, so the
//     first paint of any mode fails.
//   TOVALESK_FAULT_FLOATING_POINT: linked with the engine whose diagonal
//     height step fails the floating-point status check; the first tick of a
//     diagonal mode fails.
//   TOVALESK_FAULT_FORM_LOAD: linked with the window whose Form_Load fails
//     after its steps, before the window is first shown.
#include "Application.h"

int main(int argc, char** argv) {
    int qtArgc = argc > 0 ? 1 : 0;
    const auto app = tovalesk::StartApplication(qtArgc, argv);
    tovalesk::TovaleskWindow window(QStringLiteral("https://test.example"));
#if defined(TOVALESK_FAULT_OVERFLOW)
    tovalesk::TraversalState& state = window.StateForTesting();
    state.SourceHeight = 70000.0F;
    state.RevealHeight = 32700;
#elif defined(TOVALESK_FAULT_TOOLKIT)
    window.Picture2().SetPicture(QImage());
#endif
    return tovalesk::RunWindow(window);
}

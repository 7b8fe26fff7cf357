// The engine's door to the page: the window's traversal state, its click and
// its tick, and a toolkit whose operations the page's script carries out.
// The engine decides every rectangle and turns it into pixels here; the
// script only draws what it is given.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "FormToolkit.h"
#include "Layout.h"
#include "Messages.h"
#include "RuntimeError.h"
#include "SpokenTexts.h"
#include "Traversal.h"
#include "Twips.h"

namespace {

using namespace tovalesk;

// The page's operations. Each returns 0 when done; otherwise it has left its
// reason in Module.tovaleskFailure and returns 1.
EM_JS(int, PagePaintSecondPicture, (int x, int y, int width, int height),
      { return Module.tovaleskToolkit.call("paintSecondPicture", x, y, width, height); });
EM_JS(int, PageEnableTimer, (), { return Module.tovaleskToolkit.call("enableTimer"); });
EM_JS(int, PageDisableTimer, (), { return Module.tovaleskToolkit.call("disableTimer"); });
EM_JS(int, PageRestoreCanvas, (), { return Module.tovaleskToolkit.call("restoreCanvas"); });
EM_JS(int, PageDeselectOption, (int index), { return Module.tovaleskToolkit.call("deselectOption", index); });
EM_JS(char*, PageFailure, (), {
    const bytes = new TextEncoder().encode(String(Module.tovaleskToolkit.failure));
    const text = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, text);
    HEAPU8[text + bytes.length] = 0;
    return text;
});

ToolkitStatus Status(int result) {
    if (result == 0) return ToolkitStatus::Success();
    char* reason = PageFailure();
    std::string text = reason != nullptr ? reason : "";
    std::free(reason);
    return ToolkitStatus::Failure(text);
}

class PageToolkit final : public FormToolkit {
public:
    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override {
        const PictureSize picture = DesignPictureSize();
        const PixelRect pixels = RevealRectToPixels(rect, picture.Width, picture.Height);
        // Nothing of an empty overlap reaches the canvas.
        if (pixels.Empty()) return ToolkitStatus::Success();
        return Status(PagePaintSecondPicture(pixels.X, pixels.Y, pixels.Width, pixels.Height));
    }
    ToolkitStatus EnableTimer() override { return Status(PageEnableTimer()); }
    ToolkitStatus DisableTimer() override { return Status(PageDisableTimer()); }
    ToolkitStatus RestoreCanvas() override { return Status(PageRestoreCanvas()); }
    ToolkitStatus DeselectOption(int index) override { return Status(PageDeselectOption(index)); }
};

TraversalState state;
PageToolkit toolkit;
std::string lastError;
std::string said;  // the last text said for a screen reader

// The page's edge for run-time errors: the error's text is kept for the page
// to show, and the call reports failure.
template <typename Handler>
int Guarded(Handler handler) {
    try {
        handler();
        return 0;
    } catch (const RuntimeError& error) {
        lastError = RuntimeErrorDetail(error);
    } catch (const std::exception& error) {
        lastError = error.what();
    } catch (...) {
        lastError.clear();
    }
    return 1;
}

}  // namespace

extern "C" {

// Form_Load: the counters at their start, the extent the second picture box's.
EMSCRIPTEN_KEEPALIVE void Form_Load() {
    const PictureSize picture = DesignPictureSize();
    state = IdleTraversalState(picture.Width, picture.Height);
}

// Option1_Click; 0 when done, 1 after a run-time error.
EMSCRIPTEN_KEEPALIVE int Option1_Click(int index) {
    return Guarded([index] { SelectTraversalMode(state, toolkit, index); });
}

// Timer1_Timer; 0 when done, 1 after a run-time error.
EMSCRIPTEN_KEEPALIVE int Timer1_Timer() {
    return Guarded([] { TraversalStep(state, toolkit); });
}

// The text of the last run-time error; empty when it had none.
EMSCRIPTEN_KEEPALIVE const char* RuntimeErrorText() { return lastError.c_str(); }

// What a screen reader hears: the traversal the last click started, its
// end, and what the canvas shows while one runs (`running`) or not.
EMSCRIPTEN_KEEPALIVE const char* SpokenStarted() {
    said = spoken::Started(state.TraversalMode);
    return said.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* SpokenEnded() {
    said = spoken::TraversalEnded;
    return said.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* CanvasShows(int running) {
    said = spoken::CanvasShows(running ? state.TraversalMode : -1, -1);
    return said.c_str();
}
}

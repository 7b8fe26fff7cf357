// Two stand-ins for the window's controls, for tests, tools and benchmarks:
// one records every call in order, one copies real pixels between images.
// Both can be told to fail a chosen call, to show what a failure does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FormToolkit.h"

namespace tovalesk {

// Counts the calls and fails the one it was asked to.
class FailureSwitch {
public:
    // The call `count` calls from now (1 = the next one) reports failure.
    void FailCall(int count, std::string reason = "injected failure");
    ToolkitStatus Next();

private:
    std::optional<int> remaining_;
    std::string reason_;
};

struct ToolkitCall {
    enum class Kind { PaintSecondPicture, DisableTimer, RestoreCanvas, DeselectOption };

    Kind What = Kind::PaintSecondPicture;
    RevealRect Rect;  // for PaintSecondPicture
    int Index = 0;    // for DeselectOption

    friend bool operator==(const ToolkitCall&, const ToolkitCall&) = default;
};

class RecordingToolkit : public FormToolkit {
public:
    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

    // Every call so far, failed ones included, in order.
    std::vector<ToolkitCall> Calls;
    bool TimerEnabled = false;
    FailureSwitch Failures;

private:
    ToolkitStatus Record(const ToolkitCall& call);
};

// A picture as 32-bit pixels, row after row.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    friend bool operator==(const PixelImage&, const PixelImage&) = default;
};

// A canvas that really copies pixels of the second picture, at 15 twips per
// pixel, through the same conversion the window uses.
class PixelToolkit : public FormToolkit {
public:
    PixelToolkit(PixelImage basePicture, PixelImage secondPicture);

    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

    const PixelImage& Canvas() const { return canvas_; }
    const PixelImage& Picture3() const { return picture3_; }
    const PixelImage& SecondPicture() const { return second_; }
    // The option buttons as the canvas double sees them: one may be selected.
    std::optional<int> SelectedOption;
    bool TimerEnabled = false;
    FailureSwitch Failures;

private:
    PixelImage picture3_;
    PixelImage second_;
    PixelImage canvas_;
};

}  // namespace tovalesk

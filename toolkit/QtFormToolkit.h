// The engine's toolkit operations on the window's real controls.
#pragma once

#include "FormToolkit.h"
#include "OptionButtonArray.h"
#include "PictureBox.h"
#include "StepTimer.h"

namespace tovalesk {

// Carries out FormToolkit's operations on widgets it only refers to, so every widget passed in
// must outlive it.
class QtFormToolkit : public FormToolkit {
public:
    // Only `canvas` is painted. The second and base boxes are read-only sources of pictures.
    QtFormToolkit(PictureBox& canvas, const PictureBox& secondBox, const PictureBox& baseBox, StepTimer& timer,
                  OptionButtonArray& options)
        : canvas_(canvas), secondBox_(secondBox), baseBox_(baseBox), timer_(timer), options_(options) {}

    ToolkitStatus PaintSecondPicture(const RevealRect& rect) override;
    ToolkitStatus EnableTimer() override;
    ToolkitStatus DisableTimer() override;
    ToolkitStatus RestoreCanvas() override;
    ToolkitStatus DeselectOption(int index) override;

private:
    // References, not copies: a change to any widget is seen by the next operation.
    PictureBox& canvas_;
    const PictureBox& secondBox_;
    const PictureBox& baseBox_;
    StepTimer& timer_;
    OptionButtonArray& options_;
};

}  // namespace tovalesk

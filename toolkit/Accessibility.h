// What screen readers and other assistive technology see of the window's
// own controls: an option button whose press and toggle actions are a click,
// the frame's option buttons in index order, and the picture box as an image
// described by what it shows.
#pragma once

namespace tovalesk {

// Installs the interfaces for OptionButton, Frame and PictureBox. Safe to
// call more than once.
void InstallAccessibility();

}  // namespace tovalesk

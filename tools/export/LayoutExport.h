// The window's geometry in pixels, as JSON, for the scripts that click, crop
// and compare screenshots of the real window.
#pragma once

#include <string>

namespace tovalesk::exporting {

// Positions in the window's client area: each control's container offsets it.
std::string LayoutDocument();

}  // namespace tovalesk::exporting

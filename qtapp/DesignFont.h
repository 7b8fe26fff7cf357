// The design's font as a Qt font, for the window and for the companion's
// captions alike.
#pragma once

#include <QFont>

namespace tovalesk {

// The design's face at its size, 12 points at the design's 96 pixels per
// inch whatever the screen says. Where the face is missing, its metric twin
// takes its place by name, which spares the font machinery a search for a
// fallback.
QFont DesignFont();

}  // namespace tovalesk

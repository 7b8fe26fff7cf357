// What tovalesk-render makes of a traversal: the canvas tick by tick, an
// arrival-time map and a contact sheet of all modes. The canvases come from
// the engine painting real pixels over the photographs, through the same
// conversion from twips to pixels as the window.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "Photographs.h"
#include "PixelCanvas.h"
#include "Playback.h"

namespace tovalesk {

// The canvas after every tick that ran while the timer was on, the
// finishing tick's (the base picture again) included.
std::vector<PixelImage> CanvasAfterEachTick(const std::vector<Step>& steps);

// The canvas once the steps are played: the base picture if no tick ran.
PixelImage CanvasAfter(const std::vector<Step>& steps);

// The number of ticks of a mode's run from the idle state.
int TicksOfRun(int mode);

// The arrival map: the picture's pixels coloured by their arrival tick, above
// a legend from the first tick to the last.
QImage ArrivalMap(int mode);
inline constexpr int ArrivalLegendGap = 10;  // between the picture and the legend
inline constexpr int ArrivalLegendHeight = 12;
inline constexpr int ArrivalLegendLeft = 12;
inline constexpr int ArrivalLegendWidth = 250;

// All eleven modes at `fraction` (0 to 1) of their runs, each captioned with
// its option button's caption.
QImage ContactSheet(double fraction);

}  // namespace tovalesk

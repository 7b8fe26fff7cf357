// The animated WebP of a run, made by tovalesk-render.
#pragma once

#include <QByteArray>
#include <vector>

#include "PixelImage.h"

namespace tovalesk {

// An animated WebP of the canvases, each shown for one tick, the last held.
// Returns the file's bytes, or nothing if the encoder fails.
QByteArray Animation(const std::vector<PixelImage>& canvases, const PixelImage& before);

}  // namespace tovalesk

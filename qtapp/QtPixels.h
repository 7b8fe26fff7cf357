// Plain pixels and Qt's images, both ways: what every Qt program, the build's
// decoder and the tests that decode a photograph share.
#pragma once

#include <QImage>

#include "PixelImage.h"

namespace tovalesk {

QImage ToImage(const PixelImage& picture);
// A decoded picture as plain pixels, 32 bits each.
PixelImage ToPixels(const QImage& image);

}  // namespace tovalesk

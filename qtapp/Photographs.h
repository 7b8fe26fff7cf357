// The two photographs as plain pixels, decoded by Qt from the JPEG files a
// program embeds (tovalesk_embed_pictures), and the way back to a QImage.
#pragma once

#include <QImage>

#include "PixelImage.h"

namespace tovalesk {

// The two embedded photographs, each decoded once, when first needed.
const PixelImage& BasePicture();
const PixelImage& SecondPicture();

QImage ToImage(const PixelImage& picture);
// A decoded picture as plain pixels, 32 bits each.
PixelImage ToPixels(const QImage& image);

}  // namespace tovalesk

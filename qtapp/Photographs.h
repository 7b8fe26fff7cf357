// The two photographs as plain pixels, decoded by Qt from the JPEG files a
// program embeds (tovalesk_embed_pictures).
#pragma once

#include <QImage>

#include "PixelImage.h"
#include "QtPixels.h"

namespace tovalesk {

// The two embedded photographs, each decoded once, when first needed.
const PixelImage& BasePicture();
const PixelImage& SecondPicture();

}  // namespace tovalesk

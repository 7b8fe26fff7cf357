// The two photographs as plain pixels.
#include "Photographs.h"

#include <QString>

namespace tovalesk {
namespace {

PixelImage Decode(const QString& path) { return ToPixels(QImage(path)); }

}  // namespace

const PixelImage& BasePicture() {
    // Decoded on the first call only; later calls return the same object.
    static const PixelImage picture = Decode(QStringLiteral(":/tovalesk/base.jpg"));
    return picture;
}

const PixelImage& SecondPicture() {
    static const PixelImage picture = Decode(QStringLiteral(":/tovalesk/second.jpg"));
    return picture;
}

}  // namespace tovalesk

/*
 * Converts between PixelImage and QImage through Format_RGB32, one 32-bit word per pixel, copying
 * row by row through each scanline.
 */
#include "QtPixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tovalesk {

PixelImage ToPixels(const QImage& decoded) {
    // Whatever format the decoder produced is converted first, so every row can be read as 32-bit
    // words.
    const QImage image = decoded.convertToFormat(QImage::Format_RGB32);
    PixelImage picture{image.width(), image.height(), {}};
    picture.Pixels.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // Rows are appended in order, so pixel (x, y) lands at index y * width + x.
        picture.Pixels.insert(picture.Pixels.end(), row, row + image.width());
    }
    return picture;
}

QImage ToImage(const PixelImage& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y) {
        // The row offset is computed in ptrdiff_t so y * Width cannot overflow int; Pixels must
        // hold Width * Height entries.
        std::copy_n(picture.Pixels.begin() + std::ptrdiff_t(y) * picture.Width, picture.Width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

}  // namespace tovalesk

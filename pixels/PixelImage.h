// A picture as 32-bit pixels in memory, row after row, with no toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovalesk {

struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    friend bool operator==(const PixelImage&, const PixelImage&) = default;
};

}  // namespace tovalesk

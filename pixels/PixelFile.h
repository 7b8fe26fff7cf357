// The pixel file: a photograph as the program shows it, decoded at build
// time (tovalesk-decode) and read in place by the window. "TOVRGB32", the
// width and the height as 32-bit little-endian numbers, then the rows of
// 32-bit pixels (0xffRRGGBB, little-endian), top to bottom. The tests' reader
// in JavaScript is tests/support/pixel-file.mjs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "PixelImage.h"

namespace tovalesk {

inline constexpr std::string_view PixelFileMagic = "TOVRGB32";
inline constexpr std::size_t PixelFileHeaderBytes = 16;  // the magic, the width, the height

// Where a pixel file's pixels are, in bytes that stay where they are.
struct PixelFileView {
    int Width = 0;
    int Height = 0;
    const unsigned char* Pixels = nullptr;  // Width * Height * 4 bytes
};

namespace detail {

inline std::uint32_t ReadLittle32(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

inline void AppendLittle32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += char((value >> shift) & 0xFFU);
}

}  // namespace detail

// The file's picture, or nothing where the bytes are not a whole pixel file.
inline std::optional<PixelFileView> ReadPixelFile(const unsigned char* bytes, std::size_t size) {
    if (!bytes || size < PixelFileHeaderBytes ||
        std::memcmp(bytes, PixelFileMagic.data(), PixelFileMagic.size()) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = detail::ReadLittle32(bytes + 8);
    const std::uint32_t height = detail::ReadLittle32(bytes + 12);
    // Each side below 65536, so that the size below cannot overflow.
    if (width == 0 || height == 0 || width > 0xFFFFU || height > 0xFFFFU ||
        size != PixelFileHeaderBytes + std::size_t(width) * height * 4) {
        return std::nullopt;
    }
    return PixelFileView{int(width), int(height), bytes + PixelFileHeaderBytes};
}

// The file's bytes for a picture.
inline std::string PixelFileBytes(const PixelImage& picture) {
    std::string out(PixelFileMagic);
    out.reserve(PixelFileHeaderBytes + picture.Pixels.size() * 4);
    detail::AppendLittle32(out, std::uint32_t(picture.Width));
    detail::AppendLittle32(out, std::uint32_t(picture.Height));
    for (const std::uint32_t pixel : picture.Pixels) detail::AppendLittle32(out, pixel);
    return out;
}

}  // namespace tovalesk

// The class's own pictures: their files judged, their pixels made ready.
#include "OwnPictures.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "Layout.h"
#include "LessonTexts.h"
#include "Messages.h"

namespace tovalesk {
namespace {

int BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8U | bytes[at + i];
    return int(std::min<std::uint64_t>(value, INT_MAX));
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> start) {
    return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
}

bool Holds(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 4> PngHeaderChunk = {'I', 'H', 'D', 'R'};
// The last chunk of every whole PNG, with its checksum.
constexpr std::array<std::uint8_t, 8> PngEnd = {'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
constexpr std::array<std::uint8_t, 2> JpegStart = {0xff, 0xd8};
// The end of a JPEG's image: in the coded data a 0xff is always followed by
// 0 or a restart marker, so these two bytes are the end and nothing else.
constexpr std::array<std::uint8_t, 2> JpegEnd = {0xff, 0xd9};

// The frame markers that carry a JPEG's size: 0xc0 to 0xcf, but for the
// tables (0xc4, 0xcc) and the reserved 0xc8.
bool StartsAFrame(std::uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

PictureHead JpegHead(std::span<const std::uint8_t> head) {
    std::size_t at = JpegStart.size();
    while (at + 4 <= head.size()) {
        if (head[at] != 0xff) return {};
        // Fill bytes may stand before a marker.
        while (at + 1 < head.size() && head[at + 1] == 0xff) ++at;
        if (at + 4 > head.size()) return {};
        const std::uint8_t marker = head[at + 1];
        if (StartsAFrame(marker)) {
            if (at + 9 > head.size()) return {};
            return {PictureHead::Format::Jpeg, BigEndian(head, at + 7, 2), BigEndian(head, at + 5, 2)};
        }
        // The markers that stand alone, then the end of the headers: no frame.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) return {};
        const int length = BigEndian(head, at + 2, 2);
        if (length < 2) return {};
        at += 2 + std::size_t(length);
    }
    return {};
}

// Where each new pixel of a row or a column of `to` takes its value from a
// row or a column of `from` pixels: the old pixels it covers, each with the
// length it covers, in units of 1 / (from x to) of an old pixel, so that the
// lengths are whole and the weights of one new pixel add up to `from`.
struct Cover {
    int Old;
    std::uint32_t Length;
};

std::vector<std::vector<Cover>> Covers(int from, int to) {
    std::vector<std::vector<Cover>> covers(std::size_t(to), std::vector<Cover>{});
    for (int now = 0; now < to; ++now) {
        const std::int64_t start = std::int64_t(now) * from;
        const std::int64_t end = start + from;
        for (std::int64_t old = start / to; old * to < end; ++old) {
            const std::int64_t overlap = std::min(end, (old + 1) * to) - std::max(start, old * to);
            if (overlap > 0) covers[std::size_t(now)].push_back({int(old), std::uint32_t(overlap)});
        }
    }
    return covers;
}

// A pixel's colour laid on white by its opacity, rounded to the nearest.
std::array<std::uint32_t, 3> OnWhite(const std::uint8_t* rgba) {
    const std::uint32_t alpha = rgba[3];
    std::array<std::uint32_t, 3> colour{};
    for (std::size_t c = 0; c < 3; ++c) colour[c] = (rgba[c] * alpha + 255 * (255 - alpha) + 127) / 255;
    return colour;
}

}  // namespace

PictureHead ReadPictureHead(std::span<const std::uint8_t> head) {
    if (StartsWith(head, PngSignature)) {
        if (head.size() < 24 || !std::equal(PngHeaderChunk.begin(), PngHeaderChunk.end(), head.begin() + 12)) {
            return {};
        }
        return {PictureHead::Format::Png, BigEndian(head, 16, 4), BigEndian(head, 20, 4)};
    }
    if (StartsWith(head, JpegStart)) return JpegHead(head);
    return {};
}

PictureFacts JudgePictureFile(std::string name, std::span<const std::uint8_t> head,
                              std::span<const std::uint8_t> tail) {
    PictureFacts facts{std::move(name), PictureState::NotAPicture, 0, 0};
    const PictureHead read = ReadPictureHead(head.first(std::min(head.size(), PictureHeadBytes)));
    if (read.Kind == PictureHead::Format::None || read.Width <= 0 || read.Height <= 0) return facts;
    facts.Width = read.Width;
    facts.Height = read.Height;
    if (read.Width > lesson::LargestPictureSide || read.Height > lesson::LargestPictureSide) {
        facts.State = PictureState::TooLarge;
        return facts;
    }
    tail = tail.last(std::min(tail.size(), PictureTailBytes));
    const bool whole = read.Kind == PictureHead::Format::Png ? Holds(tail, PngEnd) : Holds(tail, JpegEnd);
    facts.State = whole ? PictureState::Decoded : PictureState::CutShort;
    return facts;
}

RgbaPicture PictureForLesson(const RgbaPicture& decoded) {
    const PictureSize room = DesignPictureSize();
    const int width = decoded.Width;
    const int height = decoded.Height;
    RgbaPicture out;
    if (width <= room.Width && height <= room.Height) {
        out = decoded;
        for (std::size_t at = 0; at + 3 < out.Bytes.size(); at += 4) {
            const std::array<std::uint32_t, 3> colour = OnWhite(&out.Bytes[at]);
            for (std::size_t c = 0; c < 3; ++c) out.Bytes[at + c] = std::uint8_t(colour[c]);
            out.Bytes[at + 3] = 255;
        }
        return out;
    }
    // The side that meets the room first decides; the other keeps the
    // proportions, rounded to the nearest pixel, at least one.
    const auto share = [](std::int64_t side, std::int64_t to, std::int64_t of) {
        return int(std::max<std::int64_t>(1, (2 * side * to + of) / (2 * of)));
    };
    const bool wide = std::int64_t(width) * room.Height >= std::int64_t(height) * room.Width;
    out.Width = wide ? room.Width : share(width, room.Height, height);
    out.Height = wide ? share(height, room.Width, width) : room.Height;

    const std::vector<std::vector<Cover>> across = Covers(width, out.Width);
    const std::vector<std::vector<Cover>> down = Covers(height, out.Height);
    // Which new rows each old row adds to, and by how much.
    std::vector<std::vector<Cover>> addsTo(std::size_t(height), std::vector<Cover>{});
    for (int now = 0; now < out.Height; ++now) {
        for (const Cover& cover : down[std::size_t(now)]) addsTo[std::size_t(cover.Old)].push_back({now, cover.Length});
    }
    std::vector<std::uint64_t> sums(std::size_t(out.Width) * std::size_t(out.Height) * 3, 0);
    std::vector<std::uint32_t> row(std::size_t(out.Width) * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = decoded.Bytes.data() + std::size_t(y) * std::size_t(width) * 4;
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < out.Width; ++x) {
            for (const Cover& cover : across[std::size_t(x)]) {
                const std::array<std::uint32_t, 3> colour = OnWhite(line + std::size_t(cover.Old) * 4);
                for (std::size_t c = 0; c < 3; ++c) row[std::size_t(x) * 3 + c] += colour[c] * cover.Length;
            }
        }
        for (const Cover& target : addsTo[std::size_t(y)]) {
            std::uint64_t* sum = sums.data() + std::size_t(target.Old) * std::size_t(out.Width) * 3;
            for (std::size_t i = 0; i < row.size(); ++i) sum[i] += std::uint64_t(row[i]) * target.Length;
        }
    }
    const std::uint64_t area = std::uint64_t(width) * std::uint64_t(height);
    out.Bytes.resize(std::size_t(out.Width) * std::size_t(out.Height) * 4);
    for (std::size_t pixel = 0; pixel < std::size_t(out.Width) * std::size_t(out.Height); ++pixel) {
        for (std::size_t c = 0; c < 3; ++c)
            out.Bytes[pixel * 4 + c] = std::uint8_t((sums[pixel * 3 + c] + area / 2) / area);
        out.Bytes[pixel * 4 + 3] = 255;
    }
    return out;
}

std::optional<std::string> PicturesProblem(const PictureFacts& base, const PictureFacts& second) {
    const auto kept = [](const std::string& text) { return text + std::string(lesson::PicturesKept); };
    for (const PictureFacts* picture : {&base, &second}) {
        const std::string_view name = picture->Name;
        switch (picture->State) {
            case PictureState::Decoded:
                if (picture->Width > 0 && picture->Height > 0) continue;
                return kept(Filled(lesson::NotAPicture, {name}));
            case PictureState::Missing: return kept(Filled(lesson::Missing, {name}));
            case PictureState::NotAFile: return kept(Filled(lesson::NotAFile, {name}));
            case PictureState::Unreadable: return kept(Filled(lesson::Unreadable, {name}));
            case PictureState::NotAPicture: return kept(Filled(lesson::NotAPicture, {name}));
            case PictureState::CutShort: return kept(Filled(lesson::CutShort, {name}));
            case PictureState::TooLarge: {
                const std::string largest = std::to_string(lesson::LargestPictureSide);
                return kept(Filled(lesson::TooLarge, {name, std::to_string(picture->Width),
                                                      std::to_string(picture->Height), largest, largest}));
            }
        }
    }
    if (base.Width != second.Width || base.Height != second.Height) {
        return kept(Filled(lesson::DifferentSizes, {std::to_string(base.Width), std::to_string(base.Height),
                                                    std::to_string(second.Width), std::to_string(second.Height)}));
    }
    return std::nullopt;
}

std::optional<std::string> PictureCountProblem(std::size_t count) {
    if (count == 2) return std::nullopt;
    return std::string(lesson::NotTwoPictures) + std::string(lesson::PicturesKept);
}

}  // namespace tovalesk

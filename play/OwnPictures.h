// The class's own pictures, judged and made ready for a lesson with no
// toolkit, so that the window and the page accept and refuse the same files
// and show the same pixels. Each face only finds, reads and decodes a file
// (Qt, the browser); what the file is, whether it is whole, whether it may be
// decoded at all, and what the decoded picture becomes are decided here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tovalesk {

// How much of a file a face reads before decoding it: the start, where a
// JPEG or PNG says what it is and its size, and the end, where a whole file
// says it is whole. Nothing else of a file is read before it is judged.
inline constexpr std::size_t PictureHeadBytes = std::size_t(1) << 20;
inline constexpr std::size_t PictureTailBytes = 4096;

// What became of one picture file on its way into the lesson.
enum class PictureState : std::uint8_t {
    Decoded,      // read and decoded: Width x Height, upright
    Missing,      // no such file
    NotAFile,     // a folder, a pipe, a device
    Unreadable,   // there, but it cannot be read
    NotAPicture,  // neither JPEG nor PNG by its content, or it would not decode
    CutShort,     // a JPEG or PNG whose end is missing
    TooLarge,     // its header gives a side over LargestPictureSide
};

// The start of a file, as its own bytes say: a JPEG or a PNG, and its size.
struct PictureHead {
    enum class Format : std::uint8_t { None, Jpeg, Png };
    Format Kind = Format::None;
    int Width = 0;
    int Height = 0;
};

PictureHead ReadPictureHead(std::span<const std::uint8_t> head);

// A file judged from its start and its end, before any decoding: whether it
// may be decoded, or why not. The size is the header's.
struct PictureFacts {
    std::string Name;
    PictureState State = PictureState::NotAPicture;
    int Width = 0;
    int Height = 0;
};

// `head` is the file's first bytes (at most PictureHeadBytes), `tail` its
// last (at most PictureTailBytes; the same bytes again for a small file).
// State Decoded here means: to be decoded.
PictureFacts JudgePictureFile(std::string name, std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail);

// A decoded picture: RGBA bytes, row after row, not premultiplied.
struct RgbaPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;
};

// A decoded picture as a lesson shows it: every pixel opaque (what is
// transparent lies on white, as on a page), and a picture larger than the
// built-in photographs made smaller, its proportions kept, to fit within
// their size, each new pixel the exact average of the area it covers. A
// picture that fits keeps its size and its pixels. Integers only, so that
// both faces get the same pixels.
RgbaPicture PictureForLesson(const RgbaPicture& decoded);

// What keeps two pictures from a lesson, in one Bulgarian sentence that ends
// by saying the pictures so far stay; nothing where the base and the second
// picture suit: both decoded, of one size.
std::optional<std::string> PicturesProblem(const PictureFacts& base, const PictureFacts& second);

// The same for a choice of `count` files where two are wanted.
std::optional<std::string> PictureCountProblem(std::size_t count);

}  // namespace tovalesk

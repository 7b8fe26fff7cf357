// The class's own pictures, with no toolkit: a file judged from its first
// and last bytes, a decoded picture made ready for a lesson, and what is said
// when a pair cannot be used.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Layout.h"
#include "LessonRun.h"
#include "OwnPictures.h"

namespace tovalesk {
namespace {

using FileBytes = std::vector<std::uint8_t>;

FileBytes Join(std::initializer_list<FileBytes> parts) {
    FileBytes out;
    for (const FileBytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

FileBytes BigEndian(std::uint32_t value, int count) {
    FileBytes out;
    for (int i = count - 1; i >= 0; --i) out.push_back(std::uint8_t(value >> (8 * i)));
    return out;
}

// The start of a JPEG of width x height: an APP1 segment of `exifBytes`
// (where a camera's EXIF data and its thumbnail go), fill bytes, then the frame.
FileBytes JpegHead(int width, int height, std::uint8_t frame = 0xc0, std::size_t exifBytes = 30) {
    return Join({{0xff, 0xd8, 0xff, 0xe1},
                 BigEndian(std::uint32_t(exifBytes + 2), 2),
                 FileBytes(exifBytes, 0x45),
                 {0xff, 0xff, frame, 0x00, 0x11, 0x08},
                 BigEndian(std::uint32_t(height), 2),
                 BigEndian(std::uint32_t(width), 2),
                 FileBytes(12, 0x01)});
}
const FileBytes JpegEnd{0x12, 0x34, 0xff, 0xd9};

FileBytes PngHead(std::uint32_t width, std::uint32_t height) {
    return Join({{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
                 BigEndian(width, 4),
                 BigEndian(height, 4),
                 {8, 6, 0, 0, 0}});
}
const FileBytes PngEnd{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};

struct FileRow {
    const char* Name;
    FileBytes File;
    PictureState State;
    int Width;
    int Height;
};

class PictureFiles : public testing::TestWithParam<FileRow> {};

// The whole file is both its start and its end, as a face reads a small one.
TEST_P(PictureFiles, AreJudgedByTheirOwnBytes) {
    const PictureFacts facts = JudgePictureFile("f", GetParam().File, GetParam().File);
    EXPECT_EQ(facts.State, GetParam().State);
    EXPECT_EQ(facts.Width, GetParam().Width);
    EXPECT_EQ(facts.Height, GetParam().Height);
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, PictureFiles,
    testing::Values(
        FileRow{"APhonesJpeg", Join({JpegHead(4000, 3000), JpegEnd}), PictureState::Decoded, 4000, 3000},
        FileRow{"AProgressiveJpeg", Join({JpegHead(640, 480, 0xc2), JpegEnd}), PictureState::Decoded, 640, 480},
        FileRow{"AJpegWithALargeExifBlock", Join({JpegHead(37, 23, 0xc0, 60000), JpegEnd}), PictureState::Decoded, 37,
                23},
        FileRow{"APng", Join({PngHead(300, 200), PngEnd}), PictureState::Decoded, 300, 200},
        FileRow{"TheLargestSides", Join({PngHead(8192, 8192), PngEnd}), PictureState::Decoded, 8192, 8192},
        FileRow{"APngTooLarge", Join({PngHead(20000, 20000), PngEnd}), PictureState::TooLarge, 20000, 20000},
        FileRow{"AJpegTooWide", Join({JpegHead(8193, 10), JpegEnd}), PictureState::TooLarge, 8193, 10},
        // A huge size is refused even when the rest of the file is missing.
        FileRow{"TooLargeAndCut", PngHead(0xffffffffU, 2), PictureState::TooLarge, 2147483647, 2},
        FileRow{"AJpegCutShort", JpegHead(640, 480), PictureState::CutShort, 640, 480},
        FileRow{"APngCutShort", Join({PngHead(16, 16), FileBytes(40, 7)}), PictureState::CutShort, 16, 16},
        FileRow{"AJpegWithNoFrameBeforeItsData", Join({{0xff, 0xd8, 0xff, 0xda, 0, 2}, JpegEnd}),
                PictureState::NotAPicture, 0, 0},
        FileRow{"ATableIsNoFrame", Join({JpegHead(64, 64, 0xc4), JpegEnd}), PictureState::NotAPicture, 0, 0},
        FileRow{"ASegmentRunningPastTheStart", FileBytes{0xff, 0xd8, 0xff, 0xe1, 0xff, 0xff, 1, 2},
                PictureState::NotAPicture, 0, 0},
        FileRow{"ANoughtWidePng", Join({PngHead(0, 5), PngEnd}), PictureState::NotAPicture, 0, 0},
        FileRow{"AText", FileBytes{'h', 'e', 'l', 'l', 'o', '\n'}, PictureState::NotAPicture, 0, 0},
        FileRow{"AnEmptyFile", FileBytes{}, PictureState::NotAPicture, 0, 0},
        FileRow{"AGif", FileBytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, PictureState::NotAPicture, 0, 0}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(PictureFiles, AreWholeWhenTheirLastBytesSaySo) {
    // A large file: its start and its end are read apart.
    const FileBytes head = JpegHead(4000, 3000);
    EXPECT_EQ(JudgePictureFile("a.jpg", head, Join({FileBytes(5000, 0x10), JpegEnd})).State, PictureState::Decoded);
    EXPECT_EQ(JudgePictureFile("a.jpg", head, FileBytes(5000, 0x10)).State, PictureState::CutShort);
    // Only the last bytes count: an end further back is not the file's.
    EXPECT_EQ(JudgePictureFile("a.jpg", head, Join({JpegEnd, FileBytes(PictureTailBytes, 0x10)})).State,
              PictureState::CutShort);
}

RgbaPicture Plain(int width, int height, std::array<std::uint8_t, 4> rgba) {
    RgbaPicture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) picture.Bytes.insert(picture.Bytes.end(), rgba.begin(), rgba.end());
    return picture;
}

std::array<int, 4> PixelAt(const RgbaPicture& picture, int x, int y) {
    const std::size_t at = (std::size_t(y) * std::size_t(picture.Width) + std::size_t(x)) * 4;
    std::array<int, 4> pixel{};
    for (std::size_t c = 0; c < pixel.size(); ++c) pixel[c] = picture.Bytes[at + c];
    return pixel;
}

struct SizeRow {
    const char* Name;
    int Width;
    int Height;
    int NewWidth;
    int NewHeight;
};

class LessonSizes : public testing::TestWithParam<SizeRow> {};

TEST_P(LessonSizes, FitWithinTheBuiltInPhotographsKeepingTheirProportions) {
    const RgbaPicture ready = PictureForLesson(Plain(GetParam().Width, GetParam().Height, {200, 100, 50, 255}));
    EXPECT_EQ(ready.Width, GetParam().NewWidth);
    EXPECT_EQ(ready.Height, GetParam().NewHeight);
    ASSERT_EQ(ready.Bytes.size(), std::size_t(ready.Width) * std::size_t(ready.Height) * 4);
    // A plain picture stays plain, whatever the filter.
    EXPECT_EQ(PixelAt(ready, ready.Width - 1, ready.Height - 1), (std::array<int, 4>{200, 100, 50, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Lesson, LessonSizes,
    testing::Values(SizeRow{"APhonesPhoto", 4000, 3000, 273, 205}, SizeRow{"ACamerasPhoto", 8000, 6000, 273, 205},
                    SizeRow{"Upright", 3000, 4000, 154, 205}, SizeRow{"Wide", 640, 100, 274, 43},
                    SizeRow{"ALine", 8000, 1, 274, 1}, SizeRow{"TheBuiltInSize", 274, 205, 274, 205},
                    SizeRow{"SmallKeepsItsSize", 37, 23, 37, 23}, SizeRow{"TheSmallest", 16, 16, 16, 16},
                    SizeRow{"OnePixelTooWide", 275, 205, 274, 204}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(PictureForLesson, AveragesExactlyTheAreaEachNewPixelCovers) {
    // 548 x 2 into 274 x 1: each new pixel covers a black and a white column
    // of both rows.
    RgbaPicture stripes{548, 2, {}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 548; ++x) {
            const std::uint8_t value = (x % 2 == 0) ? 0 : 255;
            stripes.Bytes.insert(stripes.Bytes.end(), {value, value, value, 255});
        }
    }
    const RgbaPicture ready = PictureForLesson(stripes);
    ASSERT_EQ(ready.Width, 274);
    ASSERT_EQ(ready.Height, 1);
    EXPECT_EQ(PixelAt(ready, 0, 0), (std::array<int, 4>{128, 128, 128, 255}));  // 127.5 rounded up
    // Three columns into one, of three greys.
    RgbaPicture three{822, 1, {}};
    for (int x = 0; x < 822; ++x) {
        const std::uint8_t value = std::uint8_t(x % 3 == 0 ? 0 : x % 3 == 1 ? 90 : 240);
        three.Bytes.insert(three.Bytes.end(), {value, value, value, 255});
    }
    const RgbaPicture fewer = PictureForLesson(three);
    ASSERT_EQ(fewer.Width, 274);
    // 822 into 274 is three into one: (0 + 90 + 240) / 3.
    EXPECT_EQ(PixelAt(fewer, 5, 0)[0], 110);
}

TEST(PictureForLesson, LaysWhatIsTransparentOnWhite) {
    RgbaPicture picture = Plain(2, 1, {0, 0, 0, 0});
    picture.Bytes[4] = 200;  // the second pixel red, half opaque
    picture.Bytes[7] = 128;
    const RgbaPicture ready = PictureForLesson(picture);
    EXPECT_EQ(PixelAt(ready, 0, 0), (std::array<int, 4>{255, 255, 255, 255}));
    // 200 x 128/255 + 255 x 127/255 = 100.4 + 127.0
    EXPECT_EQ(PixelAt(ready, 1, 0), (std::array<int, 4>{227, 127, 127, 255}));
    // The same when the picture is made smaller.
    const RgbaPicture large = PictureForLesson(Plain(548, 410, {0, 0, 0, 0}));
    EXPECT_EQ(PixelAt(large, 100, 100), (std::array<int, 4>{255, 255, 255, 255}));
}

TEST(PictureForLesson, APhonesPairRunsNoLongerThanTheBuiltInPhotographs) {
    const PictureSize size = DesignPictureSize();
    const RgbaPicture phone = PictureForLesson(Plain(4000, 3000, {90, 120, 150, 255}));
    const auto pixels = [](int width, int height) {
        return PixelImage{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), 0)};
    };
    for (int mode = 0; mode < ModeCount; ++mode) {
        const LessonRun own(RunOfMode(mode), pixels(phone.Width, phone.Height), pixels(phone.Width, phone.Height));
        const LessonRun builtIn(RunOfMode(mode), pixels(size.Width, size.Height), pixels(size.Width, size.Height));
        EXPECT_LE(own.LastTick(), builtIn.LastTick()) << "mode " << mode;
        EXPECT_GE(own.LastTick(), builtIn.LastTick() - 1) << "mode " << mode;
    }
}

// What keeps two pictures from a lesson, said once, with the pictures so far kept.
struct PairRow {
    const char* Name;
    PictureFacts Base;
    PictureFacts Second;
    const char* Says;  // empty where the pictures suit
};

class PicturePairs : public testing::TestWithParam<PairRow> {};

TEST_P(PicturePairs, SayWhatIsWrongOrNothing) {
    const std::optional<std::string> problem = PicturesProblem(GetParam().Base, GetParam().Second);
    if (std::string_view(GetParam().Says).empty()) {
        EXPECT_EQ(problem, std::nullopt);
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, std::string(GetParam().Says) + " Досегашните картини остават.");
}

const PictureFacts Good{"b.jpg", PictureState::Decoded, 37, 23};

// GCC 12 at -O3 (the benchmarks' build) takes the names in this table's
// rows for uninitialised: they are not, every row gives its own.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
INSTANTIATE_TEST_SUITE_P(
    Lesson, PicturePairs,
    testing::Values(
        PairRow{"OneSize", {"a.png", PictureState::Decoded, 37, 23}, Good, ""},
        PairRow{"Different",
                {"a.png", PictureState::Decoded, 37, 23},
                {"b.jpg", PictureState::Decoded, 38, 23},
                "Картините са с различен размер: основната е 37 × 23, втората 38 × 23 пиксела. Нужни са две с "
                "еднакъв размер."},
        PairRow{"Missing", {"a.png", PictureState::Missing, 0, 0}, Good, "Файлът a.png не съществува."},
        PairRow{"AFolder",
                {"снимки", PictureState::NotAFile, 0, 0},
                Good,
                "снимки не е файл, а папка или друго устройство."},
        PairRow{"Unreadable", Good, {"c.png", PictureState::Unreadable, 0, 0}, "Файлът c.png не може да се прочете."},
        PairRow{"NotAPicture", Good, {"b.txt", PictureState::NotAPicture, 0, 0}, "b.txt не е картина (JPEG или PNG)."},
        PairRow{"CutShort",
                Good,
                {"d.jpg", PictureState::CutShort, 640, 480},
                "Картината d.jpg не е цяла: краят на файла липсва."},
        PairRow{"TooLarge",
                {"a.png", PictureState::TooLarge, 20000, 20000},
                Good,
                "a.png е 20000 × 20000 пиксела: най-много 8192 × 8192."},
        PairRow{"NoughtWide", {"a.png", PictureState::Decoded, 0, 23}, Good, "a.png не е картина (JPEG или PNG)."},
        // The base picture's problem is said first; a name with a placeholder in it stays as it is.
        PairRow{"NameWithAPlaceholder",
                {"%2%1.png", PictureState::NotAPicture, 0, 0},
                {"b.png", PictureState::Missing, 0, 0},
                "%2%1.png не е картина (JPEG или PNG)."}),
    [](const auto& row) { return std::string(row.param.Name); });
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

TEST(PicturePairs, AskForExactlyTwo) {
    EXPECT_EQ(PictureCountProblem(2), std::nullopt);
    for (const std::size_t count : {0U, 1U, 3U}) {
        EXPECT_EQ(PictureCountProblem(count),
                  "Изберете точно две картини: основната и втората. Досегашните картини остават.");
    }
}

}  // namespace
}  // namespace tovalesk

// The decimal text: the library's shortest form, and the portable form the
// browser's build uses held against it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "Decimal.h"

namespace tovalesk {
namespace {

struct DecimalRow {
    const char* Name;
    float Value;
    const char* Text;
};

class ShortestText : public testing::TestWithParam<DecimalRow> {};

TEST_P(ShortestText, IsTheFewestDigitsThatReadBackAndTheSameInBothForms) {
    const DecimalRow& row = GetParam();
    EXPECT_EQ(ShortestFixed(row.Value), row.Text);
    EXPECT_EQ(portable::ShortestFixed(row.Value), row.Text);
}

INSTANTIATE_TEST_SUITE_P(Values, ShortestText,
                         testing::Values(DecimalRow{"HalfTwip", 1567.5F, "1567.5"},
                                         DecimalRow{"Whole", 4170.0F, "4170"}, DecimalRow{"Zero", 0.0F, "0"},
                                         DecimalRow{"NegativeZero", -0.0F, "0"},
                                         DecimalRow{"Negative", -7.25F, "-7.25"}, DecimalRow{"Tenth", 0.1F, "0.1"},
                                         DecimalRow{"SmallFraction", 0.000123F, "0.000123"},
                                         DecimalRow{"NotExactInBinary", 1617.3F, "1617.3"},
                                         DecimalRow{"LargeWhole", 3.0e10F, "30000001024"},
                                         DecimalRow{"LargestSource", 1.0e6F, "1000000"}),
                         [](const auto& row) { return std::string(row.param.Name); });

// Thousands of floats across the ranges the counters and extents take, and
// their neighbours bit by bit: both forms agree on every one.
TEST(ShortestTextForms, AgreeOverASweepOfFloats) {
    for (std::uint32_t bits = 0x3A000000U; bits < 0x4A000000U; bits += 0x0001F3A7U) {
        float value = 0.0F;
        std::memcpy(&value, &bits, sizeof value);
        for (const float sample : {value, -value, std::nextafter(value, 0.0F)}) {
            const std::string text = ShortestFixed(sample);
            ASSERT_EQ(portable::ShortestFixed(sample), text) << "bits " << bits;
            // The shortest text is still the float: read back, it is the same number.
            ASSERT_EQ(std::strtof(text.c_str(), nullptr), sample) << text;
        }
    }
}

TEST(DecimalComma, TakesTheCommaForThePoint) {
    EXPECT_EQ(DecimalComma(1617.5F), "1617,5");
    EXPECT_EQ(DecimalComma(-0.0F), "0");
}

}  // namespace
}  // namespace tovalesk

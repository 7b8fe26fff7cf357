// The companion tools' command lines: every number range-checked where it is
// read, every error naming the argument and why. Rows found by the fuzzers
// join the tables below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Arguments.h"

namespace tovalesk {
namespace {

struct StepRow {
    const char* Name;
    const char* Text;
    Step::Kind Kind;
    int Button;
    long Ticks;
};

class GoodStep : public testing::TestWithParam<StepRow> {};

// Reads one argument and requires that no error comes back. The ASSERT ends the test on failure,
// so std::get below is reached only when the parse succeeded.
TEST_P(GoodStep, IsRead) {
    const StepRow& row = GetParam();
    const Parsed<Step> parsed = ParseStepArgument(row.Text);
    const std::string* error = ErrorOf(parsed);
    // The streamed text puts the parser's own message into the failure log. The ternary keeps the
    // null pointer from being dereferenced when there is no error.
    ASSERT_EQ(error, nullptr) << (error ? *error : std::string());
    const Step& step = std::get<Step>(parsed);
    EXPECT_EQ(step.What, row.Kind);
    EXPECT_EQ(step.Button, row.Button);
    EXPECT_EQ(step.Ticks, row.Ticks);
}

// Buttons 0 and 10 are the two ends of the accepted range, and 1000000 is the largest tick count.
// The out-of-range neighbours 11, -1, tick*0 and tick*1000001 sit in the BadStep table, so each
// bound is tested from both sides. A bare "tick" and "tick*1" both give one tick, while run and
// click leave Ticks at 0.
INSTANTIATE_TEST_SUITE_P(Steps, GoodStep,
                         testing::Values(StepRow{"Tick", "tick", Step::Kind::Tick, 0, 1},
                                         StepRow{"Run", "run", Step::Kind::UntilIdle, 0, 0},
                                         StepRow{"FirstButton", "click:0", Step::Kind::Click, 0, 0},
                                         StepRow{"LastButton", "click:10", Step::Kind::Click, 10, 0},
                                         StepRow{"OneTick", "tick*1", Step::Kind::Tick, 0, 1},
                                         StepRow{"MostTicks", "tick*1000000", Step::Kind::Tick, 0, 1000000}),
                         [](const auto& row) { return std::string(row.param.Name); });

// A refused command line and the exact message it must produce. Arguments is a vector so that one
// row type serves both the single-step tests, which read only its front, and the whole-line tests
// below.
struct ErrorRow {
    const char* Name;
    // The views point at string literals in the tables, which have static storage, so rows stay
    // valid whenever gtest runs them.
    std::vector<std::string_view> Arguments;
    const char* Says;  // the error names the argument and why
};

class BadStep : public testing::TestWithParam<ErrorRow> {};

// The whole message is compared, not a substring. Any change to the wording or to the quoted
// argument prefix breaks the matching row.
TEST_P(BadStep, IsRefusedWithItsReason) {
    const ErrorRow& row = GetParam();
    // Calling front() on an empty vector is undefined, so every row in this table must carry at
    // least one argument. EmptyArgument passes one empty string, not an empty list.
    const Parsed<Step> parsed = ParseStepArgument(row.Arguments.front());
    ASSERT_NE(ErrorOf(parsed), nullptr);
    EXPECT_EQ(*ErrorOf(parsed), row.Says);
}

// Numbers fail in two ways. Text that reads as an integer but lies outside 0 to 10 gets "must be 0
// to 10"; this includes -1, 2^32 and twenty nines, so overflow is reported as out of range rather
// than wrapping. Text that is not a plain digit run, such as letters, a leading plus or nothing at
// all, gets "must be a whole number". Unknown words, the empty one included, are quoted in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Steps, BadStep,
    testing::Values(
        ErrorRow{"ButtonPastTheLast", {"click:11"}, "click:11: the option index must be 0 to 10"},
        ErrorRow{"NegativeButton", {"click:-1"}, "click:-1: the option index must be 0 to 10"},
        // 2^32 once wrapped round to button 0.
        ErrorRow{"ButtonBeyondAnyInteger", {"click:4294967296"}, "click:4294967296: the option index must be 0 to 10"},
        ErrorRow{"ButtonBeyondALong",
                 {"click:99999999999999999999"},
                 "click:99999999999999999999: the option index must be 0 to 10"},
        ErrorRow{"ButtonNotANumber", {"click:x"}, "click:x: the option index must be a whole number from 0 to 10"},
        ErrorRow{"ButtonWithAPlus", {"click:+1"}, "click:+1: the option index must be a whole number from 0 to 10"},
        ErrorRow{"ButtonMissing", {"click:"}, "click:: the option index must be a whole number from 0 to 10"},
        ErrorRow{"NoTicks", {"tick*0"}, "tick*0: the tick count must be 1 to 1000000"},
        ErrorRow{"TooManyTicks", {"tick*1000001"}, "tick*1000001: the tick count must be 1 to 1000000"},
        ErrorRow{"TicksNotANumber", {"tick*"}, "tick*: the tick count must be a whole number from 1 to 1000000"},
        ErrorRow{"NotAStep", {"tock"}, "\"tock\": not a step (click:N, tick, tick*K or run)"},
        ErrorRow{"EmptyArgument", {""}, "\"\": not a step (click:N, tick, tick*K or run)"}),
    [](const auto& row) { return std::string(row.param.Name); });

// --source takes WIDTHxHEIGHT as floats, and 400.5 shows that fractions survive. The flag and its
// value are consumed as a pair, so only the three words after them count as steps.
TEST(TraceArguments, ReadTheSourceAndTheSteps) {
    const Parsed<TraceOptions> parsed = ParseTraceArguments({"--source", "600x400.5", "click:4", "tick*2", "run"});
    ASSERT_EQ(ErrorOf(parsed), nullptr);
    const TraceOptions& options = std::get<TraceOptions>(parsed);
    ASSERT_TRUE(options.Source.has_value());
    EXPECT_EQ(options.Source->Width, 600.0F);
    EXPECT_EQ(options.Source->Height, 400.5F);
    EXPECT_EQ(options.Steps.size(), 3U);
    // Help wherever it is asked for, after a word that is no step too.
    for (const std::vector<std::string_view>& help :
         {std::vector<std::string_view>{"-h"}, {"click:0", "--help"}, {"bogus", "--help"}}) {
        // Each case must parse with no error and with Help set. This includes "bogus" before
        // --help, so a help flag wins over a word that would otherwise be refused, wherever the
        // flag stands.
        const Parsed<TraceOptions> asked = ParseTraceArguments(help);
        ASSERT_EQ(ErrorOf(asked), nullptr);
        EXPECT_TRUE(std::get<TraceOptions>(asked).Help);
    }
}

// The same check as BadStep, but over whole trace command lines.
class BadTraceArguments : public testing::TestWithParam<ErrorRow> {};

TEST_P(BadTraceArguments, AreRefusedWithTheirReason) {
    const Parsed<TraceOptions> parsed = ParseTraceArguments(GetParam().Arguments);
    ASSERT_NE(ErrorOf(parsed), nullptr);
    EXPECT_EQ(*ErrorOf(parsed), GetParam().Says);
}

// An empty trace line is refused, unlike the lesson parser, which accepts one. The --source value
// is checked in order: a missing value, a missing cross, then width before height. Each must be
// above 0 and at most 1000000, so NaN and infinity fail as out of range. "ax3" is reported as not
// a number, while "nanxnan" reads as a number first and then fails the range check. The last row
// shows that a bad step is still caught after good ones.
INSTANTIATE_TEST_SUITE_P(
    Trace, BadTraceArguments,
    testing::Values(
        ErrorRow{"Nothing", {}, "no steps: give at least one, as click:0 run"},
        ErrorRow{"SourceWithoutValue", {"--source"}, "--source: wants WIDTHxHEIGHT after it"},
        ErrorRow{"SourceWithoutCross",
                 {"--source", "4170", "run"},
                 "--source 4170: wants WIDTHxHEIGHT in twips, as 4170x3135"},
        ErrorRow{"ZeroWidth",
                 {"--source", "0x3135", "run"},
                 "--source 0x3135: the width must be above 0 and at most 1000000 twips"},
        ErrorRow{"NotANumber",
                 {"--source", "nanxnan", "run"},
                 "--source nanxnan: the width must be above 0 and at most 1000000 twips"},
        ErrorRow{"Infinite",
                 {"--source", "4170xinf", "run"},
                 "--source 4170xinf: the height must be above 0 and at most 1000000 twips"},
        ErrorRow{"TooHigh",
                 {"--source", "4170x1000001", "run"},
                 "--source 4170x1000001: the height must be above 0 and at most 1000000 twips"},
        ErrorRow{"Letters", {"--source", "ax3", "run"}, "--source ax3: the width is not a number"},
        ErrorRow{"SourceTwice", {"--source", "10x10", "--source", "20x20", "run"}, "--source: given twice"},
        ErrorRow{"BadStepAfterGoodOnes", {"click:0", "run", "click:12"}, "click:12: the option index must be 0 to 10"}),
    [](const auto& row) { return std::string(row.param.Name); });

// Covers one form each: frames with --mode, sheet with --at, animation with explicit steps, and
// help.
TEST(RenderArguments, ReadEachCommand) {
    const Parsed<RenderOptions> frames = ParseRenderArguments({"frames", "--mode", "7", "--out", "f"});
    ASSERT_EQ(ErrorOf(frames), nullptr);
    // Mode is kept even though steps were derived from it: both Mode and Steps are filled for this
    // line.
    EXPECT_EQ(std::get<RenderOptions>(frames).Steps.size(), 2U);  // click:7 run
    EXPECT_EQ(std::get<RenderOptions>(frames).Mode, 7);
    const Parsed<RenderOptions> sheet = ParseRenderArguments({"sheet", "--at", "0.25", "--out", "s.png"});
    ASSERT_EQ(ErrorOf(sheet), nullptr);
    // 0.25 is exact in binary, so exact equality on the double is sound here.
    EXPECT_EQ(std::get<RenderOptions>(sheet).Fraction, 0.25);
    EXPECT_EQ(std::get<RenderOptions>(sheet).Out, "s.png");
    const Parsed<RenderOptions> steps = ParseRenderArguments({"animation", "click:3", "tick*5", "--out", "a.webp"});
    ASSERT_EQ(ErrorOf(steps), nullptr);
    // Steps given directly leave Mode empty, which is how a caller can tell the two forms apart.
    EXPECT_FALSE(std::get<RenderOptions>(steps).Mode.has_value());
    // Help wins over an unknown command word, the same rule as in the trace parser.
    const Parsed<RenderOptions> help = ParseRenderArguments({"bogus", "-h"});
    ASSERT_EQ(ErrorOf(help), nullptr);
    EXPECT_TRUE(std::get<RenderOptions>(help).Help);
}

class BadRenderArguments : public testing::TestWithParam<ErrorRow> {};

// Each row must be refused with exactly its Says text.
TEST_P(BadRenderArguments, AreRefusedWithTheirReason) {
    const Parsed<RenderOptions> parsed = ParseRenderArguments(GetParam().Arguments);
    ASSERT_NE(ErrorOf(parsed), nullptr);
    EXPECT_EQ(*ErrorOf(parsed), GetParam().Says);
}

// Each command has its own rules. Frames and animation need exactly one of --mode or steps.
// Arrival needs --mode and nothing else. Sheet takes neither, and it alone accepts --at, a
// fraction from 0 to 1 where NaN fails. Every command needs a non-empty --out. Any option given
// twice is refused. Mode errors share the 0 to 10 range with click steps but use their own
// wording, and 2^32 again counts as out of range.
INSTANTIATE_TEST_SUITE_P(
    Render, BadRenderArguments,
    testing::Values(
        ErrorRow{"Nothing", {}, "no command: frames, animation, arrival or sheet"},
        ErrorRow{"UnknownCommand", {"bogus"}, "\"bogus\": not a command (frames, animation, arrival or sheet)"},
        ErrorRow{"ModeBeyondAnyInteger",
                 {"arrival", "--mode", "4294967296", "--out", "a.png"},
                 "--mode 4294967296: the mode, an option index, must be 0 to 10"},
        ErrorRow{"ModeNotANumber",
                 {"frames", "--mode", "x", "--out", "f"},
                 "--mode x: the mode, an option index, must be a whole number from 0 to 10"},
        ErrorRow{"FractionPastOne",
                 {"sheet", "--at", "2", "--out", "s.png"},
                 "--at 2: the fraction must be a number from 0 to 1"},
        ErrorRow{"FractionNotANumber",
                 {"sheet", "--at", "nan", "--out", "s.png"},
                 "--at nan: the fraction must be a number from 0 to 1"},
        ErrorRow{"OutWithoutValue", {"sheet", "--out"}, "--out: wants a value after it"},
        ErrorRow{"EmptyOut", {"sheet", "--out", ""}, "--out: the path is empty"},
        ErrorRow{"NoOut", {"arrival", "--mode", "1"}, "arrival: wants --out PATH"},
        ErrorRow{"ModeAndSteps",
                 {"frames", "--mode", "1", "run", "--out", "f"},
                 "frames: wants either --mode N or steps, not both and not neither"},
        ErrorRow{"NeitherModeNorSteps",
                 {"animation", "--out", "a.webp"},
                 "animation: wants either --mode N or steps, not both and not neither"},
        ErrorRow{"ArrivalWithSteps", {"arrival", "click:1", "--out", "a.png"}, "arrival: wants --mode N alone"},
        ErrorRow{"SheetWithAMode", {"sheet", "--mode", "1", "--out", "s.png"}, "sheet: takes no mode and no steps"},
        ErrorRow{"FractionForFrames",
                 {"frames", "--mode", "1", "--at", "0.5", "--out", "f"},
                 "frames: --at is for sheet only"},
        ErrorRow{"BadStep", {"frames", "tick*0", "--out", "f"}, "tick*0: the tick count must be 1 to 1000000"},
        ErrorRow{"ModeTwice", {"frames", "--mode", "1", "--mode", "2", "--out", "f"}, "--mode: given twice"},
        ErrorRow{"OutTwice", {"sheet", "--out", "a.png", "--out", "b.png"}, "--out: given twice"}),
    [](const auto& row) { return std::string(row.param.Name); });

// --mode 8 expands into steps just as in the render parser. The other options set the tick, the
// scale, the outline switch and three file paths, and "off" clears Outlines.
TEST(LessonArguments, ReadTheStateToOpenIn) {
    const Parsed<LessonOptions> mode =
        ParseLessonArguments({"--mode", "8", "--tick", "12", "--scale", "3", "--outlines", "off", "--grab", "l.png",
                              "--second", "b.jpg", "--base", "a.png"});
    ASSERT_EQ(ErrorOf(mode), nullptr);
    const LessonOptions& options = std::get<LessonOptions>(mode);
    EXPECT_EQ(options.Steps.size(), 2U);  // click:8 run
    EXPECT_EQ(options.Steps.front().Button, 8);
    EXPECT_EQ(options.Tick, 12);
    EXPECT_EQ(options.Scale, 3);
    EXPECT_FALSE(options.Outlines);
    EXPECT_EQ(options.Grab, "l.png");
    EXPECT_EQ(options.Base, "a.png");
    EXPECT_EQ(options.Second, "b.jpg");
    // Outlines is on when --outlines is absent.
    const Parsed<LessonOptions> schedule = ParseLessonArguments({"click:0", "tick*10", "click:4", "run"});
    ASSERT_EQ(ErrorOf(schedule), nullptr);
    EXPECT_EQ(std::get<LessonOptions>(schedule).Steps.size(), 4U);
    EXPECT_TRUE(std::get<LessonOptions>(schedule).Outlines);
    // An empty lesson line is valid and gives no steps, unlike the trace and render parsers.
    const Parsed<LessonOptions> nothing = ParseLessonArguments({});
    ASSERT_EQ(ErrorOf(nothing), nullptr);
    EXPECT_TRUE(std::get<LessonOptions>(nothing).Steps.empty());
}

class BadLessonArguments : public testing::TestWithParam<ErrorRow> {};

// Each row must be refused with exactly its English Says text.
TEST_P(BadLessonArguments, AreRefusedWithTheirReason) {
    const Parsed<LessonOptions> parsed = ParseLessonArguments(GetParam().Arguments);
    ASSERT_NE(ErrorOf(parsed), nullptr);
    EXPECT_EQ(*ErrorOf(parsed), GetParam().Says);
}

// The lesson --tick allows 0 to 1000000, so 0 is fine here, while tick*K starts at 1. The scale
// runs 1 to 6. --base and --second must come together, and an empty path is refused for either.
// The mode-and-steps refusal carries no command prefix, since the lesson has no command word.
INSTANTIATE_TEST_SUITE_P(
    Lesson, BadLessonArguments,
    testing::Values(
        ErrorRow{"ScaleZero", {"--scale", "0"}, "--scale 0: the scale must be 1 to 6"},
        ErrorRow{"ScalePastSix", {"--scale", "7"}, "--scale 7: the scale must be 1 to 6"},
        ErrorRow{"NegativeTick", {"--mode", "1", "--tick", "-1"}, "--tick -1: the tick must be 0 to 1000000"},
        ErrorRow{"TickNotANumber", {"--tick", "x"}, "--tick x: the tick must be a whole number from 0 to 1000000"},
        ErrorRow{"OutlinesMaybe", {"--outlines", "maybe"}, "--outlines \"maybe\": must be on or off"},
        ErrorRow{"GrabWithoutValue", {"--grab"}, "--grab: wants a value after it"},
        ErrorRow{"EmptyGrab", {"--grab", ""}, "--grab: the path is empty"},
        ErrorRow{"ModeAndSteps", {"--mode", "1", "run"}, "wants either --mode N or steps, not both"},
        ErrorRow{"ModeTwice", {"--mode", "1", "--mode", "2"}, "--mode: given twice"},
        ErrorRow{"BaseTwice", {"--base", "a.jpg", "--second", "b.jpg", "--base", "c.jpg"}, "--base: given twice"},
        ErrorRow{"BaseAlone", {"--base", "a.png"}, "wants both --base FILE and --second FILE"},
        ErrorRow{"EmptySecond", {"--base", "a.png", "--second", ""}, "--second: the path is empty"},
        ErrorRow{"ModePastTen", {"--mode", "11"}, "--mode 11: the mode, an option index, must be 0 to 10"},
        ErrorRow{"BadStep", {"click:x"}, "click:x: the option index must be a whole number from 0 to 10"}),
    [](const auto& row) { return std::string(row.param.Name); });

// The lesson speaks Bulgarian on its command line, as in its window: every
// refusal of its own in its words, the same argument named first.
class BulgarianLessonArguments : public testing::TestWithParam<ErrorRow> {};

// The second argument selects the message language. The English table above calls without it and
// expects English.
TEST_P(BulgarianLessonArguments, AreRefusedInBulgarian) {
    const Parsed<LessonOptions> parsed = ParseLessonArguments(GetParam().Arguments, BulgarianArguments);
    ASSERT_NE(ErrorOf(parsed), nullptr);
    EXPECT_EQ(*ErrorOf(parsed), GetParam().Says);
}

// Each message keeps its argument prefix and quoting unchanged, and only the reason changes
// language. Step refusals from the lesson line come translated too, including an unknown word.
// TwoGrabs shows that --grab and --grab-canvas exclude each other and that each may appear only
// once.
INSTANTIATE_TEST_SUITE_P(
    Lesson, BulgarianLessonArguments,
    testing::Values(
        ErrorRow{"ScalePastSix", {"--scale", "7"}, "--scale 7: уголемяването трябва да е от 1 до 6"},
        ErrorRow{"TickNotANumber", {"--tick", "x"}, "--tick x: тактът трябва да е цяло число от 0 до 1000000"},
        ErrorRow{"OutlinesMaybe", {"--outlines", "maybe"}, "--outlines \"maybe\": трябва да е on или off"},
        ErrorRow{"GrabWithoutValue", {"--grab"}, "--grab: след него трябва стойност"},
        ErrorRow{"EmptyGrab", {"--grab", ""}, "--grab: пътят е празен"},
        ErrorRow{"TwoGrabs",
                 {"--grab", "a.png", "--grab-canvas", "b.png"},
                 "само едно от --grab и --grab-canvas, и то веднъж"},
        ErrorRow{"ModeAndSteps", {"--mode", "1", "run"}, "или --mode N, или стъпки, не и двете"},
        ErrorRow{"ModeTwice", {"--mode", "1", "--mode", "2"}, "--mode: дадено два пъти"},
        ErrorRow{"BaseAlone", {"--base", "a.png"}, "трябват и --base ФАЙЛ, и --second ФАЙЛ"},
        ErrorRow{
            "ModePastTen", {"--mode", "11"}, "--mode 11: режимът, номер на бутон за избор, трябва да е от 0 до 10"},
        ErrorRow{"BadStep", {"click:x"}, "click:x: номерът на бутона за избор трябва да е цяло число от 0 до 10"},
        ErrorRow{"NotAStep", {"jump"}, "\"jump\": не е стъпка (click:N, tick, tick*K или run)"}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace tovalesk

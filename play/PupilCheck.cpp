// Reading a pupil's paint calls and holding them against the engine's run.
#include "PupilCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "CheckTexts.h"
#include "Layout.h"
#include "Messages.h"
#include "Modes.h"
#include "Playback.h"
#include "Twips.h"

namespace tovalesk {
namespace {

// The largest magnitude the program's 16-bit counters can reach.
constexpr double LargestNumber = 32767.0;

// Lines reach Tokens without their newline; a '\r' counts as a separator so that CR LF lines read
// like LF lines.
bool IsSeparator(char c) { return c == ' ' || c == ',' || c == ';' || c == '\t' || c == '\r'; }

// Runs of separators count as one, so empty fields never become tokens: ' 10,,20 ' gives '10' and
// '20'.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSeparator(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !IsSeparator(line[at])) ++at;
        if (at > start) tokens.push_back(line.substr(start, at - start));
    }
    return tokens;
}

// A decimal number with an optional sign and a decimal point, read the same
// wherever the program runs (no locale); nothing else.
std::optional<double> Number(std::string_view token) {
    // Digits are gathered as one whole number and divided once by a power of ten: '-12.5' gives
    // whole 125, scale 10, value -12.5. A second point, an exponent or any other character gives
    // nothing, and so does a sign or a point with no digit.
    bool negative = false;
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    double whole = 0;
    double scale = 1;
    bool digits = false;
    bool point = false;
    for (const char c : token) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            // Once the digits so far exceed 1e9, the next digit gives nothing: the twelfth
            // significant digit of 100000000000 fails, and zeros after the point count as digits
            // here.
            if (whole > 1e9) return std::nullopt;
            whole = whole * 10 + (c - '0');
            if (point) scale *= 10;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    const double value = whole / scale;
    return negative ? -value : value;
}

// Only ASCII capitals are folded, so `word` must be lower case; the Cyrillic forms are compared
// exactly in Word.
bool Lower(std::string_view token, std::string_view word) {
    if (token.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = token[i] >= 'A' && token[i] <= 'Z' ? char(token[i] - 'A' + 'a') : token[i];
        if (c != word[i]) return false;
    }
    return true;
}

// A keyword must stand alone on its line: 'tick 3' is no marker and falls through to the number
// reading, where it is unreadable.
bool Word(const std::vector<std::string_view>& tokens, std::string_view english, std::string_view bulgarian,
          std::string_view bulgarianCapital) {
    return tokens.size() == 1 && (Lower(tokens[0], english) || tokens[0] == bulgarian || tokens[0] == bulgarianCapital);
}

// Whole values print with no point, others with one decimal from the rounded fraction: 12.25 gives
// '12.3'.
std::string Figure(double value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    std::string text = std::to_string(static_cast<long long>(std::trunc(value)));
    // Truncating -0.5 gives 0, whose text has lost the sign; putting it back gives '-0.5'.
    if (value < 0 && text.front() != '-') text.insert(text.begin(), '-');
    return text + "." + std::to_string(static_cast<int>(std::lround(std::fabs(value - std::trunc(value)) * 10)));
}

std::string RectText(const PupilRect& rect) {
    return "(" + Figure(rect.Left) + ", " + Figure(rect.Top) + ", " + Figure(rect.Width) + ", " + Figure(rect.Height) +
           ")";
}

using Run = std::vector<std::vector<PupilRect>>;

// The same rectangles in any order: a mode is known by its first tick even
// where the pupil paints its rectangles in another order.
bool SameRectangles(std::vector<PupilRect> a, std::vector<PupilRect> b) {
    // Orders by all four fields, so that after sorting, equal rectangles stand at the same places
    // in both lists and the lists compare element by element, duplicates counted.
    const auto before = [](const PupilRect& x, const PupilRect& y) {
        return std::tie(x.Left, x.Top, x.Width, x.Height) < std::tie(y.Left, y.Top, y.Width, y.Height);
    };
    std::sort(a.begin(), a.end(), before);
    std::sort(b.begin(), b.end(), before);
    return a == b;
}

// The pupil's rectangles in the engine's ticks, where the text marks none.
Run InTicksOf(const Run& pupil, const Run& expected) {
    // With no tick marks the pupil's rectangles are one flat list, cut into groups of the engine's
    // tick sizes: engine ticks of 2, 2 and 1 with seven pupil rectangles give groups of 2, 2, 1, 1
    // and 1, the last engine size repeating.
    std::vector<PupilRect> all;
    for (const auto& tick : pupil) all.insert(all.end(), tick.begin(), tick.end());
    Run grouped;
    std::size_t at = 0;
    for (std::size_t t = 0; at < all.size(); ++t) {
        const std::size_t size = t < expected.size() ? expected[t].size()
                                 : expected.empty()  ? 1
                                                     : expected.back().size();
        // A size of zero would never move `at` on, so each group takes at least one rectangle; the
        // last group may be short.
        const std::size_t end = std::min(all.size(), at + std::max<std::size_t>(size, 1));
        grouped.emplace_back(all.begin() + std::ptrdiff_t(at), all.begin() + std::ptrdiff_t(end));
        at = end;
    }
    return grouped;
}

// Names the kind of difference at tick t, rectangle i, trying the narrower explanations first: two
// rectangles swapped, the tick before repeated, an empty first tick, the next tick early, the
// other unit, another count, then a move or a resize. Both runs must have tick t.
std::string_view Meaning(const Run& pupil, const Run& expected, const Run& otherUnits, std::size_t t, std::size_t i,
                         bool pixels) {
    const std::vector<PupilRect>& painted = pupil[t];
    const std::vector<PupilRect>& wanted = expected[t];
    if (painted.size() == 2 && wanted.size() == 2 && painted[0] == wanted[1] && painted[1] == wanted[0]) {
        return check::Swapped;
    }
    if (t > 0 && painted == expected[t - 1]) return check::OneStepShort;
    // Tick 0 has no tick before it, so a first tick of only empty rectangles stands for being one
    // step behind.
    if (t == 0 && painted.size() == wanted.size() &&
        std::all_of(painted.begin(), painted.end(), [](const PupilRect& r) { return r.Width == 0 || r.Height == 0; })) {
        return check::OneStepShort;
    }
    if (t + 1 < expected.size() && painted == expected[t + 1]) return check::OneStepLong;
    // `otherUnits` is the same mode's run in the other unit; a tick matching it means the numbers
    // were written in that unit.
    if (t < otherUnits.size() && painted == otherUnits[t])
        return pixels ? check::TwipsForPixels : check::PixelsForTwips;
    if (painted.size() != wanted.size()) return check::OtherCount;
    const PupilRect& a = painted[i];
    const PupilRect& b = wanted[i];
    // With equal counts and rectangle i differing, a changed corner is a move; otherwise only the
    // width or height differs.
    return a.Left != b.Left || a.Top != b.Top ? check::Moved : check::Resized;
}

}  // namespace

// Checked on the raw bytes before any reading; a NUL byte marks the file as not text.
std::optional<std::string> SolutionBytesProblem(std::string_view bytes) {
    if (bytes.size() > LargestSolutionBytes) return Filled(check::TooBig, {std::to_string(LargestSolutionMiB)});
    if (bytes.find('\0') != std::string_view::npos) return std::string(check::NotText);
    return std::nullopt;
}

// Reads line by line and stops at the first problem, keeping the ticks read before it.
PupilSolution ReadPupilSolution(std::string_view text) {
    PupilSolution solution;
    // The rectangles go into the last tick; an empty one is opened at the start and after each
    // boundary.
    solution.Ticks.emplace_back();
    std::size_t number = 0;
    while (!text.empty() && !solution.Problem) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::vector<std::string_view> tokens = Tokens(line);
        // A blank line ends a tick as a marker word does, but only a word sets TicksMarked, which
        // makes the ticks stand as written instead of being regrouped after the engine's.
        const bool endsTick = tokens.empty() || Word(tokens, "tick", "такт", "Такт");
        if (endsTick) {
            if (!tokens.empty()) solution.TicksMarked = true;
            // An empty tick is never opened twice, so blank lines in a row, or a marker after a
            // blank line, make a single boundary.
            if (!solution.Ticks.back().empty()) solution.Ticks.emplace_back();
            continue;
        }
        if (Word(tokens, "pixels", "пиксели", "Пиксели")) {
            solution.Pixels = true;
            continue;
        }
        if (Word(tokens, "twips", "туипове", "Туипове")) {
            solution.Pixels = false;
            continue;
        }
        // The size line sets the source size the engine's run is computed for; both numbers must
        // be whole, from 1 to 32767.
        if (tokens.size() == 3 && Lower(tokens[0], "size")) {
            const std::optional<double> width = Number(tokens[1]);
            const std::optional<double> height = Number(tokens[2]);
            const auto fits = [](std::optional<double> v) {
                return v && *v >= 1 && *v <= LargestNumber && *v == std::floor(*v);
            };
            if (!fits(width) || !fits(height)) {
                solution.Problem = Filled(check::BadSize, {std::to_string(number)});
            } else {
                solution.SourceWidth = int(*width);
                solution.SourceHeight = int(*height);
                solution.SizeGiven = true;
            }
            continue;
        }
        // Words before the numbers are the pupil's own (a "paint" or a name).
        std::size_t first = 0;
        while (first < tokens.size() && !Number(tokens[first])) ++first;
        std::vector<double> values;
        // Exactly four numbers must follow the leading words: 'paint 1 2 3' has three, and in
        // 'paint 1 x 2 3' the 'x' stops the reading, so both are unreadable.
        bool readable = tokens.size() - first == 4;
        for (std::size_t k = first; readable && k < tokens.size(); ++k) {
            const std::optional<double> value = Number(tokens[k]);
            readable = value.has_value();
            if (value) values.push_back(*value);
        }
        if (!readable) {
            solution.Problem = Filled(check::Unreadable, {std::to_string(number)});
        } else if (std::any_of(values.begin(), values.end(), [](double v) { return std::fabs(v) > LargestNumber; })) {
            solution.Problem = Filled(check::TooLarge, {std::to_string(number)});
        } else {
            solution.Ticks.back().push_back({values[0], values[1], values[2], values[3]});
        }
    }
    // A tick left open with no rectangles is dropped, so a trailing marker adds no tick and a text
    // with no rectangles has no ticks.
    if (solution.Ticks.back().empty()) solution.Ticks.pop_back();
    return solution;
}

// Marked ticks are the pupil's own; unmarked ones are grouped by the engine's run for this mode,
// size and unit.
Run PupilTicks(const PupilSolution& solution, int mode) {
    if (solution.TicksMarked) return solution.Ticks;
    return InTicksOf(solution.Ticks, ExpectedRun(mode, solution.SourceWidth, solution.SourceHeight, solution.Pixels));
}

// Plays the mode on a fresh TraversalState with no canvas and records each paint as the pupil
// would write it, one list of rectangles per tick that ran.
std::vector<std::vector<PupilRect>> ExpectedRun(int mode, int sourceWidth, int sourceHeight, bool pixels) {
    TraversalState state;
    state.SourceWidth = float(sourceWidth);
    state.SourceHeight = float(sourceHeight);
    // The picture inside the second picture box's border, as the window paints on it.
    const int pictureWidth = PictureSideFor(sourceWidth);
    const int pictureHeight = PictureSideFor(sourceHeight);
    Run run;
    std::vector<PupilRect> tick;
    Playback playback(state);
    // In pixels, the rectangle as it lands on the picture; in twips, the engine's own numbers,
    // with a missing width or height taken as the whole source side.
    playback.OnPaint = [&](const RevealRect& rect) {
        if (pixels) {
            const PixelRect shown = RevealRectToPixels(rect, pictureWidth, pictureHeight);
            tick.push_back({double(shown.X), double(shown.Y), double(shown.Width), double(shown.Height)});
        } else {
            tick.push_back({rect.Left, rect.Top, rect.Width ? double(*rect.Width) : double(sourceWidth),
                            rect.Height ? double(*rect.Height) : double(sourceHeight)});
        }
    };
    // Only a tick that reached the engine closes a list, so anything painted during the click
    // joins the first tick's rectangles.
    playback.Play(RunOfMode(mode), [&](bool ran) {
        if (ran) run.push_back(std::exchange(tick, {}));
    });
    return run;
}

// The first check that fails decides the sentence: a reading problem, no ticks, no mode found,
// then the first tick and rectangle that differ.
PupilVerdict CheckPupilSolution(const PupilSolution& solution, std::optional<int> mode) {
    PupilVerdict verdict;
    if (solution.Problem) {
        verdict.Sentence = *solution.Problem;
        return verdict;
    }
    if (solution.Ticks.empty()) {
        verdict.Sentence = std::string(check::Empty);
        return verdict;
    }
    const auto runOf = [&](int m, bool pixels) {
        return ExpectedRun(m, solution.SourceWidth, solution.SourceHeight, pixels);
    };
    if (!mode) {
        // The mode whose first tick it is; in the other unit too, so that
        // pixels given as twips (or twips as pixels) are named as such.
        for (const bool pixels : {solution.Pixels, !solution.Pixels}) {
            // Stops at the first mode whose first tick matches, trying every mode in the pupil's
            // unit before the other unit; the mode found is then checked in the pupil's unit, so a
            // match in the other unit appears as a difference Meaning names.
            for (int m = 0; m < ModeCount && !mode; ++m) {
                const Run expected = runOf(m, pixels);
                const Run pupil = solution.TicksMarked ? solution.Ticks : InTicksOf(solution.Ticks, expected);
                if (!expected.empty() && !pupil.empty() && SameRectangles(pupil[0], expected[0])) mode = m;
            }
        }
        if (!mode) {
            verdict.Sentence = std::string(check::NoMode);
            return verdict;
        }
    }
    verdict.Mode = *mode;
    const Run expected = runOf(*mode, solution.Pixels);
    const Run otherUnits = runOf(*mode, !solution.Pixels);
    const Run pupil = PupilTicks(solution, *mode);
    verdict.Ticks = int(expected.size());
    // Walks the longer of the two runs, so a pupil who stops early or goes on is caught at the
    // first missing or extra tick.
    for (std::size_t t = 0; t < std::max(expected.size(), pupil.size()); ++t) {
        verdict.Tick = int(t) + 1;
        verdict.Rect = 1;
        // The pupil's ticks have run out: the expected rectangle is the first of the missing tick,
        // and the sentence counts the ticks still to come.
        if (t >= pupil.size()) {
            verdict.Expected = expected[t].front();
            verdict.Sentence = Filled(check::StoppedEarly, {std::to_string(expected.size() - pupil.size())});
            break;
        }
        if (t >= expected.size()) {
            verdict.Painted = pupil[t].front();
            verdict.Sentence = std::string(check::WentOn);
            break;
        }
        if (pupil[t] == expected[t]) continue;
        std::size_t i = 0;
        while (i < pupil[t].size() && i < expected[t].size() && pupil[t][i] == expected[t][i]) ++i;
        verdict.Rect = int(i) + 1;
        if (i < expected[t].size()) verdict.Expected = expected[t][i];
        if (i < pupil[t].size()) verdict.Painted = pupil[t][i];
        verdict.Sentence = std::string(Meaning(pupil, expected, otherUnits, t, i, solution.Pixels));
        break;
    }
    // An empty sentence means every tick matched, and Tick and Rect go back to 0 for a correct
    // solution.
    if (verdict.Sentence.empty()) {
        verdict.Correct = true;
        verdict.Tick = 0;
        verdict.Rect = 0;
        verdict.Sentence = Filled(check::Correct, {OptionCaption(*mode), std::to_string(expected.size())});
        return verdict;
    }
    // The place and both rectangles come before the meaning, with the word for nothing where a
    // side has no rectangle.
    std::string where = Filled(check::FirstDifference, {std::to_string(verdict.Tick), std::to_string(verdict.Rect)});
    where += " " + std::string(check::Expected) + " " +
             (verdict.Expected ? RectText(*verdict.Expected) : std::string(check::Nothing)) + ", " +
             std::string(check::Painted) + " " +
             (verdict.Painted ? RectText(*verdict.Painted) : std::string(check::Nothing)) + ". ";
    verdict.Sentence = where + verdict.Sentence;
    return verdict;
}

}  // namespace tovalesk

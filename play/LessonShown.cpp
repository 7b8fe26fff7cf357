// What the lesson shows at a position.
#include "LessonShown.h"

#include <optional>

#include "Decimal.h"
#include "Explain.h"
#include "Layout.h"
#include "LessonTexts.h"
#include "Messages.h"

namespace tovalesk {
namespace {

std::string Counters(std::int64_t width, std::int16_t height, std::string_view form) {
    return Filled(form, {std::to_string(width), std::to_string(height)});
}

std::string TickOf(int tick, int last) { return Filled(lesson::TickOf, {std::to_string(tick), std::to_string(last)}); }

// Builds one table row: the twips columns are always filled in, and the four pixel columns all
// show the nothing-painted text together whenever the rectangle's pixels are empty.
LessonRow Row(std::size_t number, const PaintedRect& rect) {
    const RevealRect& twips = rect.Twips;
    const PixelRect& pixels = rect.Pixels;
    const bool painted = !pixels.Empty();
    const auto pixel = [painted](int value) {
        return painted ? std::to_string(value) : std::string(lesson::NothingPainted);
    };
    return {
        std::to_string(number),
        DecimalComma(twips.Left),
        DecimalComma(twips.Top),
        ExtentText(twips.Width),
        ExtentText(twips.Height ? std::optional<std::int64_t>(*twips.Height) : std::nullopt),
        pixel(pixels.X),
        pixel(pixels.Y),
        pixel(pixels.Width),
        pixel(pixels.Height),
    };
}

// Appends one sentence: what the screen shows on lines of their own is read
// as sentences, each with its full stop.
void AddSentence(std::string& out, std::string_view sentence) {
    if (sentence.empty()) return;
    if (!out.empty()) out += ' ';
    out += sentence;
    // A sentence that already ends in '.', '!' or '?' is kept as it is; any other ending gets a
    // full stop. Empty parts are skipped above, so there is no doubled space or lone full stop.
    const char last = sentence.back();
    if (last != '.' && last != '!' && last != '?') out += '.';
}

}  // namespace

std::string SpokenView(const LessonShown& view) {
    // The title's dot between where and which mode is for the eye; spoken, a comma.
    std::string title = view.Title;
    // Only the first " · " is replaced.
    if (const std::size_t dot = title.find(" · "); dot != std::string::npos) {
        title.replace(dot, std::string_view(" · ").size(), ", ");
    }
    std::string out;
    for (const std::string_view part :
         {std::string_view(title), std::string_view(view.Before), std::string_view(view.Test),
          std::string_view(view.After), std::string_view(view.Mark)}) {
        AddSentence(out, part);
    }
    return out;
}

// Gives 0, not -1, for an empty schedule or one that starts with a tick, unlike
// LessonPlayer::Mode.
int FirstMode(const std::vector<Step>& steps) {
    return !steps.empty() && steps.front().What == Step::Kind::Click ? steps.front().Button : 0;
}

LessonShown ShownAt(const LessonRun& run, LessonPosition at) {
    LessonShown view;
    const int tick = at.Tick;
    const int last = run.LastTick();
    view.Count = TickOf(tick, last);
    // Position 0 has no TickRecord, and Record(0) would ask ticks_ for index -1, so this branch
    // never touches a record.
    if (tick == 0) {
        view.Mode = FirstMode(run.Steps());
        // A run-time error outranks the idle hint: a schedule stopped by an error before its first
        // tick also has LastTick() == 0.
        if (run.Error()) {
            view.Mark = std::string(RuntimeErrorPrefix) + *run.Error();
        } else if (last == 0) {
            view.Mark = lesson::Idle;
        }
        view.Title = view.Count;
        view.Before = std::string(lesson::BeforeFirstTick) + ": " +
                      Counters(run.StartWidth(), run.StartHeight(), lesson::CountersExplained);
        return view;
    }

    const TickRecord& record = run.Record(tick);
    view.Mode = record.Mode;
    std::string where = view.Count;
    // Only a tick that ended a traversal has two positions, so only here do the mark and title
    // depend on Restored.
    if (record.Reset) {
        view.Mark = at.Restored ? lesson::RestoredMark : lesson::FinishingTickMark;
        where = at.Restored ? std::string(lesson::Restored)
                            : Filled(lesson::FinishingTickOf, {std::to_string(tick), std::to_string(last)});
    }
    view.Title = where + " · " + std::string(OptionCaption(record.Mode));
    view.Before =
        std::string(lesson::Before) + Counters(record.WidthBefore, record.HeightBefore, lesson::CountersExplained);
    view.Test = std::string(lesson::Test) + ContinuationText(record.Test);
    view.After = std::string(lesson::After) +
                 (record.Reset ? Filled(lesson::AfterReset,
                                        {std::to_string(record.WidthAfter), std::to_string(record.HeightAfter)})
                               : Counters(record.WidthAfter, record.HeightAfter, lesson::Counters));
    // Once restored, the canvas is the base picture again, so the row list and both rectangle
    // lists stay empty.
    if (at.Restored) return view;
    for (std::size_t i = 0; i < record.Rects.size(); ++i) {
        view.Rows.push_back(Row(i + 1, record.Rects[i]));
        view.Current.push_back(record.Rects[i].Pixels);
    }
    // Walks back only until the tick before the last reset. For example, at tick 5 with tick 2
    // reset, it collects ticks 4 then 3, each in painting order.
    for (int earlier = tick - 1; earlier >= 1 && !run.Record(earlier).Reset; --earlier) {
        for (const PaintedRect& rect : run.Record(earlier).Rects) view.Earlier.push_back(rect.Pixels);
    }
    return view;
}

}  // namespace tovalesk

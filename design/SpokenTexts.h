// What a screen reader hears of a traversal, in Bulgarian: the window's and
// the page's start and end of one, what the canvas shows at a moment, and
// the lesson's sentences when it plays, pauses or changes speed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Layout.h"
#include "Messages.h"
#include "Modes.h"

namespace tovalesk::spoken {

// %1: the option's caption.
inline constexpr std::string_view TraversalStarted = "%1: обхождането започна";
inline constexpr std::string_view TraversalEnded = "Обхождането свърши: основното изображение е отново на платното";
inline constexpr std::string_view CanvasAtRest = "Основното изображение";
// %1: the option's caption, %2: the ticks so far, %3: how the second picture spreads.
inline constexpr std::string_view CanvasDuring = "%1, такт %2: второто изображение %3";
// The same where the tick is not counted: a description that changed every
// tick would be read out every tick.
inline constexpr std::string_view CanvasRunning = "%1: второто изображение %2";

// How the second picture spreads in each mode, by option index.
inline constexpr std::string_view ModeMotion[] = {
    "расте на две ивици, отгоре и отдолу към средата",
    "расте на две ивици, от средата нагоре и надолу",
    "расте на две ивици нагоре: отдолу към средата и от средата към горния край",
    "расте на две ивици, отляво и отдясно към средата",
    "расте на две ивици, от средата наляво и надясно",
    "расте на две ивици наляво: отдясно към средата и от средата към левия край",
    "расте от ъглите ляво-долу и дясно-горе навътре",
    "расте от ъглите ляво-горе и дясно-долу навътре",
    "расте от четирите ъгъла към центъра",
    "расте от центъра към четирите ъгъла",
    "расте от ъглите ляво-долу и дясно-горе към центъра и от центъра към другите два ъгъла",
};
static_assert(std::size(ModeMotion) == ModeCount);

// The lesson: %1 the mode, %2 the speed's name, %3 and %4 the tick it plays from and the last.
inline constexpr std::string_view PlayingFrom = "Пуснато: %1, %2, от такт %3 от %4";
inline constexpr std::string_view GivenSteps = "дадените стъпки";  // a schedule that chooses no mode first
inline constexpr std::string_view PausedAt = "Пауза. ";
inline constexpr std::string_view SpeedNow = "Скорост: %1";

inline std::string Started(int mode) { return Filled(TraversalStarted, {OptionCaption(mode)}); }

// What the canvas shows: the base picture (no mode), or a traversal of
// `mode` `ticks` ticks in, or running where `ticks` is not counted (below 0).
inline std::string CanvasShows(int mode, int ticks) {
    if (mode < 0 || mode >= ModeCount || ticks == 0) return std::string(CanvasAtRest);
    if (ticks < 0) return Filled(CanvasRunning, {OptionCaption(mode), ModeMotion[mode]});
    return Filled(CanvasDuring, {OptionCaption(mode), std::to_string(ticks), ModeMotion[mode]});
}

}  // namespace tovalesk::spoken

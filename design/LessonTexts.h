// The lesson window's texts, in Bulgarian: its title, its controls and what
// they are called for screen readers, and the words of its explanations.
#pragma once

#include <string_view>

namespace tovalesk::lesson {

inline constexpr std::string_view WindowTitle = "Tovalesk — урок: обхождането такт по такт";
inline constexpr std::string_view ModeGroup = "Начин на обхождане";

// The transport, each with what a screen reader says of it and its key.
inline constexpr std::string_view Play = "Пусни";
inline constexpr std::string_view Pause = "Пауза";
inline constexpr std::string_view PlayName = "Пусни или спри (интервал)";
inline constexpr std::string_view FirstTick = "Към началото (Home)";
inline constexpr std::string_view PreviousTick = "Такт назад (стрелка наляво)";
inline constexpr std::string_view NextTick = "Такт напред (стрелка надясно)";
inline constexpr std::string_view LastTick = "Към последния такт (End)";
inline constexpr std::string_view TickSlider = "Такт";
inline constexpr std::string_view Speed = "Скорост";
inline constexpr std::string_view SpeedNames[] = {
    "истинска: 50 ms на такт",
    "2 пъти по-бавно: 100 ms на такт",
    "4 пъти по-бавно: 200 ms на такт",
    "10 пъти по-бавно: 500 ms на такт",
};
inline constexpr int SpeedFactors[] = {1, 2, 4, 10};
inline constexpr std::string_view Outlines = "Очертай правоъгълниците";
inline constexpr std::string_view ArrivalLayer = "Карта на пристигането отдолу";
inline constexpr std::string_view Canvas = "Платното, уголемено";
inline constexpr std::string_view RectTable = "Правоъгълниците на такта";
inline constexpr std::string_view Numbers = "Числата на такта";

// The rectangle table's columns: the number in painting order, the rectangle
// in twips as the engine gives it, then the pixels that reach the canvas.
inline constexpr std::string_view RectColumns[] = {
    "№",     "Ляво\nтуипа", "Горе\nтуипа", "Ширина\nтуипа", "Височина\nтуипа",
    "x\npx", "y\npx",       "ширина\npx",  "височина\npx",
};
inline constexpr std::string_view FullExtent = "цялата";  // an absent width or height: the whole picture's
inline constexpr std::string_view NothingPainted = "—";   // no pixel of the rectangle is on the canvas

// The numbers; %1, %2 ... are filled in.
inline constexpr std::string_view TickOf = "Такт %1 от %2";
inline constexpr std::string_view BeforeFirstTick = "Преди първия такт";
inline constexpr std::string_view Counters = "RevealWidth = %1, RevealHeight = %2";
inline constexpr std::string_view Before = "Преди такта: ";
inline constexpr std::string_view After = "След такта: ";
inline constexpr std::string_view Test = "Проверка: ";
inline constexpr std::string_view AfterReset = "броячите отново са 100 и 50, таймерът спира";
inline constexpr std::string_view Yes = "да";
inline constexpr std::string_view No = "не";
inline constexpr std::string_view Or = " или ";
inline constexpr std::string_view GoesOn = "да: следващ такт";
inline constexpr std::string_view Ends = "не: край на обхождането";
inline constexpr std::string_view FinishingTickMark =
    "Последният такт: нарисуваното, преди да се върне основното изображение";
inline constexpr std::string_view RestoredMark = "Основното изображение е върнато: обхождането свърши";
inline constexpr std::string_view Idle = "Изберете начин вдясно: обхождането започва от такт 0.";
inline constexpr std::string_view ErrorPrefix = "Грешка по време на изпълнение: ";

}  // namespace tovalesk::lesson

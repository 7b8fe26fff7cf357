// The program's user-visible texts beyond the window's own controls: the
// report of a run-time error and the captions of the companion's pictures.
#pragma once

#include <string_view>

namespace tovalesk {

// The report of a run-time error: its title, its one line (the prefix, then
// the error's own text) and what follows.
inline constexpr std::string_view ErrorReportTitle = "Tovalesk";
inline constexpr std::string_view RuntimeErrorPrefix = "Грешка по време на изпълнение: ";
inline constexpr std::string_view UnknownErrorText = "неизвестна грешка";
inline constexpr std::string_view ProgramWillClose = "Програмата ще бъде затворена.";

// What the page says after a run-time error, below the error's line: a page
// cannot close itself, so it stops and says how to start again.
inline constexpr std::string_view PageStoppedText = "Страницата спря. Презаредете я, за да започнете отначало.";

// What the page says when it is opened as a file: a browser loads the
// engine only from a web server.
inline constexpr std::string_view PageFromFileText =
    "Тази страница не работи, отворена като файл: браузърът зарежда програмата (WebAssembly) само от уеб сървър. "
    "Сложете папката на уеб сървър или я пуснете с „bash tools/web.sh serve“ и отворете адреса, който командата "
    "покаже.";

// The one line of a program started where no display can be reached.
inline constexpr std::string_view NoDisplayLine =
    "Tovalesk: няма достъпен екран, на който да се отвори прозорецът (no display to open the window on)";

// The one line of a program whose design font and its metric twin are both
// missing.
inline constexpr std::string_view MissingFontLine =
    "Tovalesk: няма шрифт \"Times New Roman\" или \"Liberation Serif\", надписите може да се съкратят; "
    "инсталирайте пакета fonts-liberation2 (neither font is installed; captions may be cut: install fonts-liberation2)";

// The arrival map's legend after the mode's caption, and the contact sheet's
// title after the window's title label; %1 is a whole percentage.
inline constexpr std::string_view ArrivalLegendSuffix = ": такт";
inline constexpr std::string_view ContactSheetTitleSuffix = " — %1 % от обхождането";

}  // namespace tovalesk

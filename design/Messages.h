// The program's user-visible texts beyond the window's own controls: the
// report of a run-time error and the captions of the companion's pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "RuntimeError.h"

namespace tovalesk {

// The report of a run-time error: its title, its one line (the prefix, then
// the error's own text) and what follows.
inline constexpr std::string_view ErrorReportTitle = "Tovalesk";
inline constexpr std::string_view RuntimeErrorPrefix = "Грешка по време на изпълнение: ";
inline constexpr std::string_view UnknownErrorText = "неизвестна грешка";
inline constexpr std::string_view ProgramWillClose = "Програмата ще бъде затворена.";

// The details of a run-time error after the prefix, from its operands; %1
// and %2 are filled in.
inline constexpr std::string_view SumOverflowDetail = "препълване: %1 + %2 не се побира в 16-битово цяло число";
inline constexpr std::string_view ValueOverflowDetail = "препълване: %1 не се побира в 16-битово цяло число";
inline constexpr std::string_view FloatingPointDetail = "грешка при изчисление с плаваща запетая: %1 + %2";
inline constexpr std::string_view ToolkitCallDetail = "%1 не успя: %2";

// Why a toolkit operation of the window failed; %1 is an option button's index.
inline constexpr std::string_view NoOptionButtonReason = "няма бутон за избор %1";
inline constexpr std::string_view OptionStaysSelectedReason = "бутон за избор %1 остава избран";
inline constexpr std::string_view NeedsAutoRedrawReason = "PaintPicture иска включено AutoRedraw";
inline constexpr std::string_view EmptySourceReason = "изображението, от което се рисува, е празно";
inline constexpr std::string_view NoSurfaceReason =
    "в полето за изображение няма изображение, върху което да се рисува";
inline constexpr std::string_view CannotPaintReason = "върху полето за изображение не може да се рисува";
inline constexpr std::string_view NoSecondPictureReason = "във второто поле за изображение няма изображение";
inline constexpr std::string_view NoBasePictureReason = "в основното поле за изображение няма изображение";
inline constexpr std::string_view TimerDoesNotStartReason = "таймерът не тръгва";
inline constexpr std::string_view TimerKeepsRunningReason = "таймерът не спира";
// A test build's Form_Load fails on purpose with this reason.
inline constexpr std::string_view FormLoadFaultReason = "грешка, внесена нарочно в тестова компилация";

// A text with %1, %2 ... filled in, each once, in one pass: a value that
// holds "%2" itself stays as it is.
inline std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    std::vector<bool> used(values.size(), false);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t index =
            text[at] == '%' && at + 1 < text.size() ? std::size_t(text[at + 1] - '1') : values.size();
        if (index < values.size() && !used[index]) {
            used[index] = true;
            out += values.begin()[index];
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

// The detail of a run-time error in Bulgarian, as the report shows it after
// RuntimeErrorPrefix; an error without the operands its kind needs keeps its
// own message.
inline std::string RuntimeErrorDetail(const RuntimeError& error) {
    const std::vector<std::string>& o = error.Operands();
    switch (error.Kind()) {
        case RuntimeErrorKind::Overflow:
            if (o.size() == 2) return Filled(SumOverflowDetail, {o[0], o[1]});
            if (o.size() == 1) return Filled(ValueOverflowDetail, {o[0]});
            break;
        case RuntimeErrorKind::FloatingPoint:
            if (o.size() == 2) return Filled(FloatingPointDetail, {o[0], o[1]});
            break;
        case RuntimeErrorKind::ToolkitCall:
            if (o.size() == 2) return Filled(ToolkitCallDetail, {o[0], o[1]});
            break;
    }
    return error.what();
}

// What the page says after a run-time error, below the error's line: a page
// cannot close itself, so it stops and says how to start again.
inline constexpr std::string_view PageStoppedText = "Страницата спря. Презаредете я, за да започнете отначало.";

// What the page says when it is opened as a file: a browser loads the
// engine only from a web server, and the offline file needs none.
inline constexpr std::string_view PageFromFileText =
    "Тази страница не работи, отворена като файл: браузърът зарежда програмата (WebAssembly) само от уеб сървър. "
    "Отворете вместо нея файла tovalesk.html от папката offline (при изграждането: build-web/offline/), който "
    "работи и без сървър, например от флашка, или сложете папката на уеб сървър.";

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

// What the checker of a pupil's own program says, in Bulgarian: the verdict
// and, for the first difference, what it usually means.
#pragma once

#include <string_view>

namespace tovalesk::check {

// %1: the mode's caption, %2: the number of ticks.
inline constexpr std::string_view Correct = "Вярно: %1, %2 такта.";
// %1: the tick, %2: the rectangle's number in the tick.
inline constexpr std::string_view FirstDifference = "Първа разлика: такт %1, правоъгълник %2.";
inline constexpr std::string_view Expected = "Очаква се";
inline constexpr std::string_view Painted = "нарисувано";
inline constexpr std::string_view Nothing = "нищо";

// What a difference usually means.
inline constexpr std::string_view OneStepShort =
    "Ивицата е с една стъпка по-къса: броячът вероятно започва от 0 вместо от първата си стъпка.";
inline constexpr std::string_view OneStepLong =
    "Ивицата е с една стъпка по-дълга: броячът вероятно расте, преди да се нарисува.";
inline constexpr std::string_view Swapped = "Двата правоъгълника на такта са разменени.";
inline constexpr std::string_view StoppedEarly =
    "Обхождането спира с %1 такт(а) по-рано: проверката за продължаване вероятно спира при равенство "
    "(< там, където трябва <=) или броячът расте преди нея.";
inline constexpr std::string_view WentOn =
    "Обхождането продължава след края: проверката за продължаване вероятно пуска и равенството "
    "(<= там, където трябва <) или броячът расте след нея.";
inline constexpr std::string_view PixelsForTwips =
    "Числата са в пиксели, а се очакват туипове (1 пиксел = 15 туипа): сложете ред twips или pixels.";
inline constexpr std::string_view TwipsForPixels =
    "Числата са в туипове, а се очакват пиксели (1 пиксел = 15 туипа): сложете ред twips или pixels.";
inline constexpr std::string_view Moved = "Правоъгълникът е на друго място: проверете лявата и горната му страна.";
inline constexpr std::string_view Resized = "Правоъгълникът е с друг размер: проверете ширината и височината му.";
inline constexpr std::string_view OtherCount = "В такта има друг брой правоъгълници.";
inline constexpr std::string_view NoMode = "Първият такт не е на нито един от единадесетте начина.";
inline constexpr std::string_view Empty = "Файлът не съдържа нито един правоъгълник.";
// %1: the line's number.
inline constexpr std::string_view Unreadable = "Ред %1 не може да се прочете: очакват се четири числа.";
inline constexpr std::string_view TooLarge = "Ред %1: числата не се побират в 16-битовите броячи на програмата.";
inline constexpr std::string_view BadSize = "Ред %1: размерът трябва да е две положителни цели числа в туипове.";

// A file that cannot be checked; %1: why, or the largest size in MiB.
inline constexpr std::string_view CannotOpen = "Файлът не може да се отвори: %1.";
inline constexpr std::string_view NoSuchFile = "няма такъв файл";
inline constexpr std::string_view NotAllowed = "няма право да се чете";
inline constexpr std::string_view AFolder = "това е папка";
inline constexpr std::string_view NotText = "Файлът не е текст: в него има нулеви байтове.";
inline constexpr std::string_view TooBig = "Файлът е по-голям от %1 MiB: решението е няколко реда на такт.";

// The class's report: one page, a row a file.
inline constexpr std::string_view ReportTitle = "Проверка на решения";
// %1 files, %2 correct, %3 with a difference, %4 that could not be checked.
inline constexpr std::string_view ReportSummary = "Файлове: %1. Верни: %2. С разлика: %3. Непроверени: %4.";
inline constexpr std::string_view ReportFile = "Файл";
inline constexpr std::string_view ReportVerdict = "Резултат";
inline constexpr std::string_view ReportCanvases = "Платното на програмата и на решението";
inline constexpr std::string_view VerdictCorrect = "Вярно";
inline constexpr std::string_view VerdictDifferent = "Разлика";
inline constexpr std::string_view VerdictUnchecked = "Непроверено";
// %1: the tick.
inline constexpr std::string_view EngineCanvas = "Програмата, такт %1";
inline constexpr std::string_view PupilCanvas = "Решението, такт %1";
inline constexpr std::string_view ReportLegend =
    "Жълто: очакваният правоъгълник. Пурпурно: нарисуваният. Второто изображение е там, където е нарисувано.";

}  // namespace tovalesk::check

// The lesson window's texts, in Bulgarian: its title, its controls and what
// they are called for screen readers, and the words of its explanations.
#pragma once

#include <string_view>

namespace tovalesk::lesson {

inline constexpr std::string_view WindowTitle = "Tovalesk — урок: обхождането такт по такт";
inline constexpr std::string_view ModeGroup = "Начин на обхождане";

// The transport, each with what a screen reader says of it and its key.
// The play button's name says what a press does now, and its keys.
inline constexpr std::string_view Play = "Пуснете (интервал; Ctrl+интервал навсякъде)";
inline constexpr std::string_view Pause = "Пауза (интервал; Ctrl+интервал навсякъде)";
// What a screen reader calls the play button, a toggle pressed while the lesson plays.
inline constexpr std::string_view PlayToggle = "Пускане (интервал; Ctrl+интервал навсякъде)";
inline constexpr std::string_view FirstTick = "Към началото (Home; Ctrl+Home навсякъде)";
inline constexpr std::string_view PreviousTick = "Такт назад (стрелка наляво; Ctrl+стрелка навсякъде)";
inline constexpr std::string_view NextTick = "Такт напред (стрелка надясно; Ctrl+стрелка навсякъде)";
inline constexpr std::string_view LastTick = "Към края (End; Ctrl+End навсякъде)";
// The presentation view for the back row: its button, and what it does.
inline constexpr std::string_view FullScreen = "На цял екран";
inline constexpr std::string_view FullScreenHint =
    "Картината и обяснението на целия екран, за цялата класна стая (F11; Esc връща обратно)";
inline constexpr std::string_view LeaveFullScreen = "Обратно (Esc)";
inline constexpr std::string_view TickSlider = "Такт";
inline constexpr std::string_view Speed = "Скорост";
inline constexpr std::string_view SpeedNames[] = {
    "реална скорост: 50 мс на такт",
    "2 пъти по-бавно: 100 мс на такт",
    "4 пъти по-бавно: 200 мс на такт",
    "10 пъти по-бавно: 500 мс на такт",
};
inline constexpr int SpeedFactors[] = {1, 2, 4, 10};
// A lesson starts four times slower than the program, so that the teacher can speak.
inline constexpr int DefaultSpeed = 2;
inline constexpr std::string_view Outlines = "Очертаване на правоъгълниците";
inline constexpr std::string_view ArrivalLayer = "Кога се покрива всеки пиксел";
inline constexpr std::string_view Canvas = "Платното, уголемено";
inline constexpr std::string_view RectTable = "Правоъгълниците на такта";
inline constexpr std::string_view Numbers = "Числата на такта";

// The rectangle table's columns: the number in painting order, the rectangle
// in twips as the engine gives it, then the pixels that reach the canvas.
inline constexpr std::string_view RectColumns[] = {
    "№",          "ляво\nтуипове", "горе\nтуипове",   "ширина\nтуипове",   "височина\nтуипове",
    "x\nпиксели", "y\nпиксели",    "ширина\nпиксели", "височина\nпиксели",
};
inline constexpr std::string_view FullExtent = "цялата";  // an absent width or height: the whole picture's
inline constexpr std::string_view NothingPainted = "—";   // no pixel of the rectangle is on the canvas

// The numbers; %1, %2 ... are filled in.
inline constexpr std::string_view TickOf = "Такт %1 от %2";
// The finishing tick, and the step after it that shows the base picture back.
inline constexpr std::string_view FinishingTickOf = "Такт %1 от %2: последният";
inline constexpr std::string_view Restored = "Обратно: основната картина";
inline constexpr std::string_view BeforeFirstTick = "Преди първия такт";
inline constexpr std::string_view Counters = "RevealWidth = %1, RevealHeight = %2";
// The same, with each counter's meaning in Bulgarian, where they first appear.
inline constexpr std::string_view CountersExplained =
    "RevealWidth (ширина на откритото) = %1, RevealHeight (височина на откритото) = %2";
inline constexpr std::string_view Before = "Преди такта: ";
inline constexpr std::string_view After = "След такта: ";
inline constexpr std::string_view Test = "Проверка: ";
// %1 and %2: the counters' start values, as the reset left them.
inline constexpr std::string_view AfterReset = "броячите отново са %1 и %2, таймерът спира";
inline constexpr std::string_view Yes = "да";
inline constexpr std::string_view No = "не";
inline constexpr std::string_view Or = " или ";
inline constexpr std::string_view GoesOn = "да: следващ такт";
inline constexpr std::string_view Ends = "не: край на обхождането";
inline constexpr std::string_view FinishingTickMark =
    "Последният такт: нарисуваното, преди да се върне основната картина";
inline constexpr std::string_view RestoredMark = "Основната картина е върната: обхождането свърши";
inline constexpr std::string_view Idle = "Изберете начин вдясно: обхождането започва от такт 0.";
// The lesson page opened as a file, where only its offline twin runs.
inline constexpr std::string_view PageFromFileText =
    "Тази страница не работи, отворена като файл: браузърът зарежда програмата (WebAssembly) само от уеб сървър. "
    "Отворете вместо нея файла tovalesk-lesson.html от папката offline (при изграждането: build-web/offline/), "
    "който работи и без сървър, например от флашка, или сложете папката на уеб сървър.";
// The links between the program's page and the lesson's.
inline constexpr std::string_view LessonLinkText = "Урокът: обхождането такт по такт";
inline constexpr std::string_view MainLinkText = "Програмата Tovalesk";
// The class's own pictures: the button, and what is wrong with a choice.
inline constexpr std::string_view OwnPictures = "Свои картини…";
inline constexpr std::string_view OwnPicturesHint =
    "Изберете две картини с еднакъв размер, JPEG или PNG: първо основната, после втората. Може и да ги пуснете "
    "върху платното.";
// A pupil's own program checked: the button, its hint, the files it offers,
// and on the page the box for pasted text and its button.
inline constexpr std::string_view CheckSolution = "Проверка на решение…";
inline constexpr std::string_view CheckSolutionHint =
    "Отворете текстов файл с правоъгълниците, които програмата на ученик рисува (ред за всяко рисуване, "
    "ред tick между тактовете): урокът застава на първата разлика, а правоъгълникът на ученика е в пурпурно.";
inline constexpr std::string_view SolutionFilter = "Текстови файлове (*.txt);;Всички файлове (*)";
inline constexpr std::string_view PasteSolution = "Или поставете текста тук:";
inline constexpr std::string_view CheckPasted = "Провери поставения текст";
// The lesson page's address held values the window would refuse; %1: them,
// as "name=value", separated by commas.
inline constexpr std::string_view AddressNotice =
    "В адреса има стойности, които не могат да се използват, и вместо тях е взето обичайното: %1.";
// Pictures by their names first; any file too, since a picture is judged by its content.
inline constexpr std::string_view PictureFilter = "Картини (*.jpg *.jpeg *.png);;Всички файлове (*)";
inline constexpr std::string_view NotTwoPictures = "Изберете точно две картини: основната и втората.";
// What keeps a file from a lesson: %1 is its name.
inline constexpr std::string_view Missing = "Файлът %1 не съществува.";
inline constexpr std::string_view NotAFile = "%1 не е файл, а папка или друго устройство.";
inline constexpr std::string_view Unreadable = "Файлът %1 не може да се прочете.";
inline constexpr std::string_view NotAPicture = "%1 не е картина (JPEG или PNG).";
inline constexpr std::string_view CutShort = "Картината %1 не е цяла: краят на файла липсва.";
inline constexpr std::string_view TooLarge = "%1 е %2 × %3 пиксела: най-много %4 × %5.";
inline constexpr std::string_view DifferentSizes =
    "Картините са с различен размер: основната е %1 × %2, втората %3 × %4 пиксела. Нужни са две с еднакъв размер.";
inline constexpr std::string_view PicturesKept = " Досегашните картини остават.";
// A phone's or a camera's photograph is taken, and made smaller for the lesson.
inline constexpr int LargestPictureSide = 8192;

// The lesson's help on its command line: %1 the last option button, %2 the
// largest enlargement, %3 the built-in photographs' size.
inline constexpr std::string_view CommandLineHelp =
    R"(употреба: tovalesk-lesson [--mode N | СТЪПКА...] [--tick K] [--scale S]
                         [--outlines on|off] [--base ФАЙЛ --second ФАЙЛ]
                         [--solution ФАЙЛ.txt]
                         [--grab ФАЙЛ.png | --grab-canvas ФАЙЛ.png]

Урокът: едно обхождане, забавено, такт по такт и обяснено. Изберете начин
на обхождане в прозореца или го дайте тук; СТЪПКИТЕ са като при
tovalesk-trace (click:N, tick, tick*K, run), за смяна на начина по средата.

възможности:
  --mode N             бутон за избор N (от 0 до %1) от самото начало: click:N run
  --tick K             отваря на такт K, от 0 до последния такт на обхождането
  --scale S            платното, уголемено S пъти, от 1 до %2 (иначе: най-голямото,
                       при което целият прозорец се побира на екрана;
                       с --grab: на екран 1920 x 1080)
  --outlines on|off    очертава правоъгълниците на такта (иначе: on)
  --base ФАЙЛ --second ФАЙЛ
                       картините на класа, JPEG или PNG, с еднакъв размер
                       (най-много 8192 x 8192), вместо снимките; обърнати
                       правилно, а по-голяма от снимките картина — намалена
                       до техния размер %3
  --solution ФАЙЛ.txt  проверява програмата на ученик по правоъгълниците,
                       които тя рисува (ред за всяко рисуване, ред tick между
                       тактовете), и отваря на първата разлика
  --grab ФАЙЛ.png      рисува прозореца в това състояние във ФАЙЛ.png, без да
                       го показва, и свършва
  --grab-canvas ФАЙЛ.png
                       същото, само платното, както го показва прозорецът
  -h, --help           този текст

клавиши: интервалът пуска и спира, стрелките минават такт напред и назад,
Home и End отиват в началото и в края; F11 — на цял екран, Esc — обратно.

изходен код: 0 — готово; 2 — грешни аргументи, картини, които не стават,
или картина, която не може да се запише (един ред в стандартния изход за
грешки казва защо).
)";

}  // namespace tovalesk::lesson

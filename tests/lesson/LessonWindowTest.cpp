// The lesson window, offscreen, held against the other tools: its canvas
// against tovalesk-render's frames, its numbers and rectangles against what
// tovalesk-trace prints for the same schedule and tick; its keys and names.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QImageWriter>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <map>
#include <vector>

#include "CanvasView.h"
#include "FocusRingProbe.h"
#include "Layout.h"
#include "LessonShown.h"
#include "LessonTexts.h"
#include "LessonWindow.h"
#include "PresentationView.h"
#include "PupilCheck.h"
#include "TraversalState.h"

using namespace tovalesk;

namespace {

// The design's pictures, in pixels.
const PictureSize Picture = DesignPictureSize();

// Turns a schedule written as the tools take it into steps. "run" runs until idle, "click:N"
// clicks button N and "tick*N" is N ticks; any other word is one tick. For example, "click:0
// tick*10 click:4 run" gives Click 0, Tick 10, Click 4 and UntilIdle.
std::vector<Step> Schedule(const QString& text) {
    std::vector<Step> steps;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (word == QStringLiteral("run")) {
            steps.push_back({Step::Kind::UntilIdle, 0, 0});
        } else if (word.startsWith(QStringLiteral("click:"))) {
            steps.push_back({Step::Kind::Click, word.mid(6).toInt(), 0});
        } else {
            steps.push_back({Step::Kind::Tick, 0, word.startsWith(QStringLiteral("tick*")) ? word.mid(5).toLong() : 1});
        }
    }
    return steps;
}

// Waits up to 60 seconds. A timeout or a nonzero exit ends the whole test program with the tool's
// stderr, so a caller only ever gets the stdout of a success.
QString Run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qFatal("%s failed: %s", program, process.readAllStandardError().constData());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Cell(const QTableWidget* table, int row, int column) {
    // A missing item reads as an empty string, so a short table fails a comparison instead of
    // crashing.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Every canvas ever shown here is one of the frames; each schedule is rendered once.
std::map<QString, QString> frameFolders;
// Holds one subfolder per rendered schedule for the rest of the run, and is deleted when the
// program exits.
QTemporaryDir scratch;

// Renders a schedule's frames on its first use only; later calls read from the folder the map
// remembers. Folders are numbered by how many schedules came before, so the first is "0". The tick
// is padded to four digits, so tick 17 reads frame-0017.png.
QImage Frame(const QString& schedule, int tick) {
    auto found = frameFolders.find(schedule);
    if (found == frameFolders.end()) {
        const QString folder = scratch.filePath(QString::number(frameFolders.size()));
        // The schedule is split at single spaces, so each word reaches the renderer as its own
        // argument, just as Schedule reads it.
        Run(TOVALESK_RENDER_PATH, QStringList{QStringLiteral("frames")} + schedule.split(u' ') +
                                      QStringList{QStringLiteral("--out"), folder});
        found = frameFolders.emplace(schedule, folder).first;
    }
    return QImage(QStringLiteral("%1/frame-%2.png").arg(found->second).arg(tick, 4, 10, QChar(u'0')))
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// QTest runs the private slots in order, and each slot ending in _data feeds its rows to the slot
// of the same name without the suffix.
class LessonWindowTest : public QObject {
    Q_OBJECT

private slots:
    void steppingForwardAndBackShowsTheRenderedCanvas_data();
    void steppingForwardAndBackShowsTheRenderedCanvas();
    void numbersAndRectanglesAreTheTraceOnes_data();
    void numbersAndRectanglesAreTheTraceOnes();
    void outlinesAreDrawnWhereTheTableSaysAndEarlierOnesLighter();
    void keysDriveTheTransportWhereverTheFocusIs();
    void aModeIsLoadedByAScreenReaderAndHoldsTheFocus();
    void theSliderIsReadAsItsTickAndPlayAsAToggle();
    void theKeyboardsFocusIsARingThatStandsOut();
    void afterAModeIsChosenSpacePausesAndTheArrowsStep();
    void choosingAModeStartsFromTickZeroAndPlays();
    void everyControlHasABulgarianName();
    void qtsOwnTextsAreBulgarian();
    void resizingKeepsTheFactorWhole_data();
    void resizingKeepsTheFactorWhole();
    void fitsEachScreenAndNothingMovesWhileItPlays_data();
    void fitsEachScreenAndNothingMovesWhileItPlays();
    void noWordIsCutAtAnyPositionOfAnyMode_data();
    void noWordIsCutAtAnyPositionOfAnyMode();
    void ownPicturesRunOverTheirBoxOrAreRefusedWithTheOldOnesKept();
    void aPupilsProgramOpensAtItsFirstDifferenceWithItsRectanglesDrawn();
    void eachLineIsReadAsItsTextAndTheTableIsReachable();
    void thePresentationViewFillsTheScreenForTheBackRow_data();
    void thePresentationViewFillsTheScreenForTheBackRow();
    void f11ShowsThePresentationViewAndEscLeavesIt();
};

// Rows whose tick is the run's finishing tick (43 and 22 here) take the second branch of the test
// below.
void LessonWindowTest::steppingForwardAndBackShowsTheRenderedCanvas_data() {
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<int>("tick");
    QTest::newRow("vertical, first tick") << QStringLiteral("click:0 run") << 1;
    QTest::newRow("vertical, half way") << QStringLiteral("click:0 run") << 17;
    QTest::newRow("horizontal-2") << QStringLiteral("click:5 run") << 11;
    QTest::newRow("corners, finishing tick") << QStringLiteral("click:6 run") << 43;
    QTest::newRow("from the centre") << QStringLiteral("click:9 run") << 7;
    QTest::newRow("mixed, finishing tick") << QStringLiteral("click:10 run") << 22;
    QTest::newRow("switched in mid-run") << QStringLiteral("click:0 tick*10 click:4 run") << 12;
}

void LessonWindowTest::steppingForwardAndBackShowsTheRenderedCanvas() {
    QFETCH(QString, schedule);
    QFETCH(int, tick);
    LessonWindow window;
    window.SetSchedule(Schedule(schedule));
    // Starting from position {0, false}, each step forward moves one tick, so tick steps land on
    // {tick, false}.
    for (int k = 0; k < tick; ++k) window.StepForward();
    QCOMPARE(window.Position(), (LessonPosition{tick, false}));
    const QImage forward = window.Canvas();
    // Reaching the same position from the end must give the same canvas, so the canvas depends on
    // the position and not on the path taken to it.
    window.GoToLast();
    while (!(window.Position() == LessonPosition{tick, false})) window.StepBack();
    QCOMPARE(window.Canvas(), forward);

    // Before the finishing tick, the window's canvas is the renderer's frame for that tick.
    const int last = window.Run().LastTick();
    if (tick < last) {
        QCOMPARE(forward, Frame(schedule, tick));
    } else {
        // The finishing tick shows what it painted, marked, then the base picture back.
        QCOMPARE(window.Canvas(), forward);
        QVERIFY(forward != Frame(schedule, tick));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Mark"))->text(),
                 QString::fromUtf8(lesson::FinishingTickMark));
        const QString finishing = window.findChild<QLabel*>(QStringLiteral("Title"))->text();
        QVERIFY2(finishing.startsWith(QString::fromUtf8(lesson::FinishingTickOf).arg(tick).arg(last)),
                 qPrintable(finishing));
        // The second position of the finishing tick has Restored set, and only then does the
        // canvas equal the renderer's frame.
        window.StepForward();
        QCOMPARE(window.Position(), (LessonPosition{tick, true}));
        QCOMPARE(window.Canvas(), Frame(schedule, tick));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Mark"))->text(), QString::fromUtf8(lesson::RestoredMark));
        // The two steps of the finishing tick are told apart.
        const QString restored = window.findChild<QLabel*>(QStringLiteral("Title"))->text();
        QVERIFY2(restored.startsWith(QString::fromUtf8(lesson::Restored)), qPrintable(restored));
    }
}

// Each row names a schedule and the tick whose trace lines the window must match.
void LessonWindowTest::numbersAndRectanglesAreTheTraceOnes_data() {
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<int>("tick");
    QTest::newRow("vertical, first tick") << QStringLiteral("click:0 run") << 1;
    QTest::newRow("vertical, finishing tick") << QStringLiteral("click:1 run") << 33;
    QTest::newRow("horizontal, half twips") << QStringLiteral("click:4 run") << 9;
    QTest::newRow("corners") << QStringLiteral("click:7 run") << 30;
    QTest::newRow("to the centre") << QStringLiteral("click:8 run") << 12;
    QTest::newRow("mixed, finishing tick") << QStringLiteral("click:10 run") << 22;
    QTest::newRow("switched in mid-run") << QStringLiteral("click:0 tick*10 click:4 run") << 11;
}

void LessonWindowTest::numbersAndRectanglesAreTheTraceOnes() {
    QFETCH(QString, schedule);
    QFETCH(int, tick);
    // The trace's lines of this tick: its mode, its rectangles, then the
    // counters after it or the reset; and the counters before it.
    const QStringList lines = Run(TOVALESK_TRACE_PATH, schedule.split(u' ')).split(u'\n', Qt::SkipEmptyParts);
    // The counters before the tick are those of the last "advance" line before it; a "reset" sets
    // them back to the starting 100 by 50.
    QString before = QStringLiteral("advance 100 50");
    int at = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // The trailing space keeps tick 1 from matching "tick 12". Once at is set, later lines no
        // longer change before.
        if (lines[i].startsWith(QStringLiteral("tick %1 ").arg(tick))) at = i;
        if (at < 0 && lines[i].startsWith(QStringLiteral("advance"))) before = lines[i];
        if (at < 0 && lines[i] == QStringLiteral("reset")) before = QStringLiteral("advance 100 50");
    }
    QVERIFY2(at >= 0, "the trace has no such tick");
    // The fourth space-separated word of the tick line is its mode.
    const int mode = lines[at].section(u' ', 3, 3).toInt();
    QStringList paints;
    int end = at + 1;
    // Takes the consecutive "paint " lines right after the tick line, without the prefix; the
    // first other line is the outcome.
    for (; end < lines.size() && lines[end].startsWith(QStringLiteral("paint ")); ++end) paints << lines[end].mid(6);
    // value returns an empty string past the end instead of failing.
    const QString outcome = lines.value(end);

    LessonWindow window;
    window.SetSchedule(Schedule(schedule));
    window.GoTo({tick, false});
    const auto label = [&window](const char* name) { return window.findChild<QLabel*>(QLatin1String(name))->text(); };
    QVERIFY(label("Title").endsWith(QString::fromUtf8(OptionCaption(mode))));
    // Fills a counters sentence from the second and third words of an advance line; Before uses
    // the explained form.
    const auto counters = [](const QString& advance, std::string_view form = lesson::Counters) {
        return QString::fromUtf8(form).arg(advance.section(u' ', 1, 1), advance.section(u' ', 2, 2));
    };
    QCOMPARE(label("Before"), QString::fromUtf8(lesson::Before) + counters(before, lesson::CountersExplained));
    QCOMPARE(label("After"),
             QString::fromUtf8(lesson::After) +
                 (outcome == QStringLiteral("reset")
                      ? QString::fromUtf8(lesson::AfterReset).arg(StartRevealWidth).arg(StartRevealHeight)
                      : counters(outcome)));
    QVERIFY(
        label("Test").endsWith(QString::fromUtf8(outcome == QStringLiteral("reset") ? lesson::Ends : lesson::GoesOn)));

    // The table's twips, written as the trace writes them.
    const auto* table = window.findChild<QTableWidget*>(QStringLiteral("Rects"));
    QCOMPARE(table->rowCount(), paints.size());
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList shown;
        for (int column = 1; column <= 4; ++column) {
            // The table writes a decimal comma and a word for a full extent, while the trace
            // writes a dot and "full", so both are brought to the trace's spelling before
            // comparing.
            shown << Cell(table, row, column)
                         .replace(u',', u'.')
                         .replace(QString::fromUtf8(lesson::FullExtent), QStringLiteral("full"));
        }
        QCOMPARE(shown.join(u' '), paints[row]);
        QCOMPARE(Cell(table, row, 0), QString::number(row + 1));
    }
}

// Uses scale 2 so that a one-pixel outline and the row inside it fall on separate screen pixels.
void LessonWindowTest::outlinesAreDrawnWhereTheTableSaysAndEarlierOnesLighter() {
    // Mode 9 grows four rectangles from the centre: tick 11's upper two lie
    // inside tick 12's, their top edges clear of every outline of tick 12.
    constexpr int Scale = 2;
    LessonWindow window;
    window.SetSchedule(Schedule(QStringLiteral("click:9 run")));
    window.SetScale(Scale);
    window.GoTo({12, false});
    // Lets the window paint and be grabbed without appearing on a screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    CanvasView* view = window.View();
    const auto shown = [view] {
        // The copy keeps only the canvas, so canvas pixel (x, y) is image pixel (x * Scale, y *
        // Scale).
        return view->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(view->CanvasRect());
    };
    window.SetOutlines(true);
    const QImage on = shown();
    window.SetOutlines(false);
    const QImage off = shown();
    const LessonShown now = ShownAt(window.Run(), {12, false});
    QCOMPARE(int(now.Current.size()), 4);
    for (const PixelRect& rect : now.Current) {
        const int middle = (rect.X + rect.Width / 2) * Scale;
        // At the middle of each top edge the outline is black, with yellow on the row just inside.
        QCOMPARE(QColor(on.pixel(middle, rect.Y * Scale)), QColor(0, 0, 0));
        QCOMPARE(QColor(on.pixel(middle, rect.Y * Scale + 1)), QColor(255, 224, 0));
    }
    std::vector<PixelRect> earlier = ShownAt(window.Run(), {11, false}).Current;
    // Finds the least Y among tick 11's rectangles; only the rectangles at that Y, the upper two,
    // are kept.
    const int top = std::min_element(earlier.begin(), earlier.end(), [](const PixelRect& a, const PixelRect& b) {
                        return a.Y < b.Y;
                    })->Y;
    std::erase_if(earlier, [top](const PixelRect& rect) { return rect.Y != top; });
    QCOMPARE(int(earlier.size()), 2);
    for (const PixelRect& rect : earlier) {
        const QPoint at((rect.X + rect.Width / 2) * Scale, rect.Y * Scale);
        const QColor lit(on.pixel(at));
        const QColor plain(off.pixel(at));
        // With outlines on, each channel must be at least as bright as without them, and the
        // colour must differ, so an earlier outline is drawn lighter and not darker.
        QVERIFY2(lit.red() >= plain.red() && lit.green() >= plain.green() && lit.blue() >= plain.blue() && lit != plain,
                 qPrintable(QStringLiteral("tick 11's edge at %1,%2 is not lighter").arg(at.x()).arg(at.y())));
    }
}

void LessonWindowTest::keysDriveTheTransportWhereverTheFocusIs() {
    LessonWindow window;
    window.ChooseMode(3);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* canvas = window.View();
    // The sixth radio button and the first check box stand for the controls where the transport
    // keys need Ctrl.
    auto* radio = window.findChildren<QRadioButton*>().at(5);
    auto* check = window.findChildren<QCheckBox*>().front();
    // Bare on the canvas, with Ctrl anywhere: the transport.
    for (const auto& [focus, modifier] : {std::pair<QWidget*, Qt::KeyboardModifiers>{canvas, Qt::NoModifier},
                                          std::pair<QWidget*, Qt::KeyboardModifiers>{radio, Qt::ControlModifier},
                                          std::pair<QWidget*, Qt::KeyboardModifiers>{check, Qt::ControlModifier}}) {
        focus->setFocus();
        // The focus arrives through events, so the comparison is retried until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        // Each pass starts from tick 0, so two Right keys must give tick 2.
        window.GoToFirst();
        QTest::keyClick(focus, Qt::Key_Right, modifier);
        QTest::keyClick(focus, Qt::Key_Right, modifier);
        QCOMPARE(window.Position(), (LessonPosition{2, false}));
        QTest::keyClick(focus, Qt::Key_Left, modifier);
        QCOMPARE(window.Position(), (LessonPosition{1, false}));
        QTest::keyClick(focus, Qt::Key_End, modifier);
        QCOMPARE(window.Position(), window.Run().Last());
        QTest::keyClick(focus, Qt::Key_Home, modifier);
        QCOMPARE(window.Position(), (LessonPosition{0, false}));
        QTest::keyClick(focus, Qt::Key_Space, modifier);
        QVERIFY(window.Playing());
        QTest::keyClick(focus, Qt::Key_Space, modifier);
        QVERIFY(!window.Playing());
        QCOMPARE(window.Run().Steps().front().Button, 3);  // no key chose another mode
    }
    // Space and Return keep their own meaning on a control: they choose the
    // focused mode and toggle the focused check box.
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    // The radio button at index 5 chooses mode 5, so the order of the buttons follows the modes.
    QCOMPARE(window.Run().Steps().front().Button, 5);
    auto* other = window.findChildren<QRadioButton*>().at(7);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(window.Run().Steps().front().Button, 7);
    // Choosing a mode goes back to tick 0.
    QCOMPARE(window.Position(), (LessonPosition{0, false}));
    const bool before = check->isChecked();
    check->setFocus();
    // Space toggles the box and Return toggles it back, so neither is taken by the transport.
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(check->isChecked(), !before);
    QTest::keyClick(check, Qt::Key_Return);
    QCOMPARE(check->isChecked(), before);
}

void LessonWindowTest::aModeIsLoadedByAScreenReaderAndHoldsTheFocus() {
    LessonWindow window;
    window.SetSchedule(Schedule(QStringLiteral("click:9 run")));
    window.show();
    window.activateWindow();
    // The focus is checked only once the window is active, since the window places it when it is
    // shown.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Opened on a mode, the focus is on that mode's button.
    auto* focused = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    QVERIFY(focused);
    QVERIFY(focused->isChecked());
    QCOMPARE(focused->text(), QString::fromUtf8(OptionCaption(9)));
    // The toggle action of another mode loads it as a click does.
    auto* mode2 = window.findChildren<QRadioButton*>().at(2);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mode2);
    QVERIFY(accessible && accessible->actionInterface());
    // Runs the toggle action a screen reader would use, instead of a mouse click.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(window.Run().Steps().front().Button, 2);
    QCOMPARE(window.Position(), (LessonPosition{0, false}));
    // Loading a mode this way starts at tick 0 and plays, as a click does.
    QVERIFY(window.Playing());
}

void LessonWindowTest::afterAModeIsChosenSpacePausesAndTheArrowsStep() {
    LessonWindow window;
    window.SetSpeed(3);  // no tick of the timer comes between the keys
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* mode4 = window.findChildren<QRadioButton*>().at(4);
    // Chosen with the mouse: the focus goes to the canvas, where Space and
    // the arrows are the transport's.
    // On its circle: the button is wider than its text.
    QTest::mouseClick(mode4, Qt::LeftButton, {}, QPoint(8, mode4->height() / 2));
    QCOMPARE(window.Run().Steps().front().Button, 4);
    QVERIFY(window.Playing());
    // The focus moves to the canvas after the click is handled, so the comparison is retried.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.View()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!window.Playing());
    const int tick = window.Position().Tick;
    // With playing paused, Right moves exactly one tick on from where the pause left it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(window.Position().Tick, tick + 1);
    QCOMPARE(window.Run().Steps().front().Button, 4);
    // Chosen from the keyboard: the focus stays on the mode, and Space there
    // pauses and plays it instead of starting it again.
    auto* mode6 = window.findChildren<QRadioButton*>().at(6);
    mode6->setFocus();
    QTest::keyClick(mode6, Qt::Key_Space);
    QCOMPARE(window.Run().Steps().front().Button, 6);
    QVERIFY(window.Playing());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(mode6));
    // Moves off tick 0, so a restart caused by Space would show as tick 0 in the checks below.
    window.StepForward();
    QTest::keyClick(mode6, Qt::Key_Space);
    QVERIFY(!window.Playing());
    QVERIFY(window.Position().Tick >= 1);
    QTest::keyClick(mode6, Qt::Key_Space);
    QVERIFY(window.Playing());
    QVERIFY(window.Position().Tick >= 1);
}

void LessonWindowTest::choosingAModeStartsFromTickZeroAndPlays() {
    LessonWindow window;
    // A lesson starts four times slower than the program.
    QCOMPARE(window.IntervalMs(), 4 * StepIntervalMs);
    window.SetSpeed(3);  // ten times slower: the first step comes after 500 ms
    window.ChooseMode(6);
    // Moves to the end first, so the return to tick 0 shows that choosing a mode resets the
    // position.
    window.GoToLast();
    auto buttons = window.findChildren<QAbstractButton*>();
    QAbstractButton* mode9 = nullptr;
    for (QAbstractButton* button : buttons) {
        // Finds the mode by its caption, not by its index among the buttons.
        if (button->text() == QString::fromUtf8(OptionCaption(9))) mode9 = button;
    }
    QVERIFY(mode9);
    QTest::mouseClick(mode9, Qt::LeftButton);
    QCOMPARE(window.Run().Steps().front().Button, 9);
    QCOMPARE(window.Position(), (LessonPosition{0, false}));
    QVERIFY(window.Playing());
    QCOMPARE(window.IntervalMs(), 10 * StepIntervalMs);
    // Waits up to 5 seconds for the timer to take the first step at the slower speed.
    QTRY_VERIFY_WITH_TIMEOUT(window.Position().Tick >= 1, 5000);
}

// The lesson carries Qt's own Bulgarian texts: its file dialog (where a
// teacher picks the class's pictures) says nothing in English.
void LessonWindowTest::qtsOwnTextsAreBulgarian() {
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/tovalesk/translations/qtbase_bg.qm")));
    QCoreApplication::installTranslator(&translator);
    QFileDialog dialog;
    // Qt's own dialog, not the platform's, so its widgets exist in this process and can be read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons()) texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    // The translator is removed before any check, because a failing QVERIFY returns at once and
    // would leave it installed for the tests that follow.
    QCoreApplication::removeTranslator(&translator);
    // Labels with no text are dropped, since an empty text can hold no English.
    texts.removeAll(QString());
    QVERIFY(!texts.isEmpty());
    for (const QString& text : texts) {
        // A single Latin letter in any text fails, and the message lists every text joined by "|".
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(texts.join(QLatin1Char('|'))));
    }
}

void LessonWindowTest::everyControlHasABulgarianName() {
    LessonWindow window;
    window.show();
    // The range U+0400 to U+04FF is the Cyrillic block, so a name with at least one Cyrillic
    // letter passes.
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    int named = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QSlider*>(widget) ||
                             qobject_cast<QComboBox*>(widget) || qobject_cast<QTableWidget*>(widget) ||
                             qobject_cast<CanvasView*>(widget);
        // What cannot be reached (the table's disabled corner button) has nothing to say.
        if (!control || !widget->isEnabled() || !widget->isVisibleTo(&window)) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QVERIFY2(name.contains(cyrillic), qPrintable(widget->metaObject()->className() + QStringLiteral(": ") + name));
        ++named;
    }
    QVERIFY(named >= ModeCount + 2 + 5 + 4);  // modes, layers, transport, slider, speed, table, canvas
}

// Each row gives the view's room and the whole factor expected; the canvas is 274 by 205. "height
// decides" has room for six widths but only two heights plus 100, so the factor is 2. A room of
// 100 by 100 still gives 1.
void LessonWindowTest::resizingKeepsTheFactorWhole_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("scale");
    QTest::newRow("less than twice") << QSize(Picture.Width * 2 - 1, Picture.Height * 3) << 1;
    QTest::newRow("three and a half times") << QSize(Picture.Width * 7 / 2, Picture.Height * 7 / 2) << 3;
    QTest::newRow("height decides") << QSize(274 * 6, 205 * 2 + 100) << 2;
    QTest::newRow("never past six") << QSize(274 * 9, 205 * 9) << 6;
    QTest::newRow("never below one") << QSize(100, 100) << 1;
}

void LessonWindowTest::resizingKeepsTheFactorWhole() {
    QFETCH(QSize, room);
    QFETCH(int, scale);
    LessonWindow window;
    window.ChooseMode(0);
    window.GoTo({10, false});
    // The lesson's canvas view on its own, given the room a resized window gives it.
    CanvasView view;
    // The view is built on its own from the window's canvas at tick 10, so only its own sizing is
    // tested.
    view.SetCanvas(window.Canvas());
    // With outlines off, the grab holds only the canvas, which the exact comparison needs.
    view.SetOutlines(false);
    view.resize(room);
    QCOMPARE(view.Scale(), scale);
    QCOMPARE(view.CanvasRect().size(), QSize(274, 205) * scale);
    // On the screen, each pixel of the canvas is a block of scale x scale
    // (where the view has room for all of it).
    if (!view.rect().contains(view.CanvasRect())) return;
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(view.CanvasRect());
    // QImage::scaled defaults to fast scaling, which repeats each pixel into a scale by scale
    // block. That is the look the view must have.
    QCOMPARE(shown, window.Canvas().scaled(window.Canvas().size() * scale));
}

// Each screen loses 16 pixels of width and 48 of height to a window's frame; the last two columns
// are least font sizes in pixels.
void LessonWindowTest::fitsEachScreenAndNothingMovesWhileItPlays_data() {
    // The room a screen's free area leaves inside a window manager's frame.
    // The least factor, the least size of the words a class reads (the
    // numbers and the explanation), and of every other text.
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("readPixels");
    QTest::addColumn<int>("textPixels");
    QTest::newRow("1024 x 768") << QSize(1024 - 16, 768 - 48) << 2 << 20 << 16;
    QTest::newRow("1280 x 800") << QSize(1280 - 16, 800 - 48) << 2 << 20 << 16;
    QTest::newRow("1366 x 768") << QSize(1366 - 16, 768 - 48) << 2 << 20 << 16;
    QTest::newRow("1920 x 1080") << QSize(1920 - 16, 1080 - 48) << 3 << 28 << 24;
}

void LessonWindowTest::fitsEachScreenAndNothingMovesWhileItPlays() {
    QFETCH(QSize, room);
    QFETCH(int, least);
    QFETCH(int, readPixels);
    QFETCH(int, textPixels);
    LessonWindow window;
    window.ChooseMode(10);
    // FitTo is given the room directly, so the test does not depend on the screen the tests run
    // on.
    window.FitTo(room);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    QVERIFY2(window.Scale() >= least, qPrintable(QString::number(window.Scale())));
    QCOMPARE(window.View()->Scale(), window.Scale());
    // Nothing is cut: every control lies inside the window.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // A child that is a window of its own has no place inside this one.
        if (!widget->isVisibleTo(&window) || widget->isWindow()) continue;
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        QVERIFY2(window.rect().contains(place), qPrintable(widget->objectName() + widget->metaObject()->className()));
    }
    // No part lies over another.
    std::vector<QWidget*> parts{window.View(), window.findChild<QRadioButton*>()->parentWidget()};
    for (const char* name : {"Title", "Before", "Test", "After", "Rects", "Mark", "Count", "OwnPictures"}) {
        parts.push_back(window.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const QRect a(parts[i]->mapTo(&window, QPoint(0, 0)), parts[i]->size());
            const QRect b(parts[j]->mapTo(&window, QPoint(0, 0)), parts[j]->size());
            QVERIFY2(!a.intersects(b),
                     qPrintable(parts[i]->objectName() + QStringLiteral(" over ") + parts[j]->objectName()));
        }
    }
    // The words grow with the room, for the back row.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) continue;
        const bool read = QStringList{QStringLiteral("Count"), QStringLiteral("Title"), QStringLiteral("Before"),
                                      QStringLiteral("Test"), QStringLiteral("After")}
                              .contains(widget->objectName());
        const bool text = read || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                          qobject_cast<QTableWidget*>(widget) || qobject_cast<QHeaderView*>(widget);
        if (!text) continue;
        // QFontInfo reports the font as resolved, so a size set in points is read in pixels too.
        const int pixels = QFontInfo(widget->font()).pixelSize();
        QVERIFY2(pixels >= (read ? readPixels : textPixels),
                 qPrintable(widget->objectName() + widget->metaObject()->className() + QString::number(pixels)));
    }
    // Every position of the run, the finishing tick and the restored picture
    // among them: each widget keeps its place and size.
    const auto places = [&window] {
        QStringList out;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&window)) continue;
            const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            out << QStringLiteral("%1 %2,%3 %4x%5")
                       .arg(widget->objectName() + widget->metaObject()->className())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height());
        }
        return out;
    };
    const QStringList first = places();
    // Walks the positions with Next from tick 0, so the finishing tick and its restored position
    // are both visited.
    for (LessonPosition at{}; !(at == window.Run().Last()); at = window.Run().Next(at)) {
        window.GoTo(at);
        // Lets a relayout caused by new texts happen before the places are measured.
        QCoreApplication::processEvents();
        QCOMPARE(places(), first);
    }
}

void LessonWindowTest::noWordIsCutAtAnyPositionOfAnyMode_data() {
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("pictures");
    // An empty size keeps the built-in pictures, and 16 by 16 pictures give a small canvas with
    // the rest of the room for the words.
    QTest::newRow("1024 x 768") << QSize(1024 - 16, 768 - 48) << QSize();
    QTest::newRow("1920 x 1080") << QSize(1920 - 16, 1080 - 48) << QSize();
    QTest::newRow("1024 x 768, own pictures of 16 x 16") << QSize(1024 - 16, 768 - 48) << QSize(16, 16);
}

// Every line of every position of every mode has room for its whole text.
void LessonWindowTest::noWordIsCutAtAnyPositionOfAnyMode() {
    QFETCH(QSize, room);
    QFETCH(QSize, pictures);
    LessonWindow window;
    QTemporaryDir folder;
    if (!pictures.isEmpty()) {
        QImage image(pictures, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QString path = folder.filePath(QStringLiteral("p.png"));
        QVERIFY(image.save(path));
        // TakePictures returns no message when it accepts the pictures.
        QVERIFY(!window.TakePictures({path, path}));
    }
    window.FitTo(room);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The presentation view on the same screen, in the back row's type.
    window.Presentation()->FitTo(room + QSize(16, 48), window.Canvas().size());
    for (int mode = 0; mode < ModeCount; ++mode) {
        window.ChooseMode(mode);
        // The loop checks each position before testing for the last, so the last position is
        // checked too.
        for (LessonPosition at{};; at = window.Run().Next(at)) {
            window.GoTo(at);
            window.Presentation()->ShowWords(ShownAt(window.Run(), at));
            for (const char* name : {"Title", "Before", "Test", "After", "Mark", "Count", "PresentationTitle",
                                     "PresentationBefore", "PresentationTest", "PresentationAfter"}) {
                const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
                // A wrapping label is whole when the height its text needs at its width fits its
                // height. Any other label is whole when its preferred width fits.
                const bool whole = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                     : label->sizeHint().width() <= label->width();
                QVERIFY2(whole, qPrintable(QStringLiteral("%1 at tick %2 of mode %3: %4")
                                               .arg(QString::fromLatin1(name))
                                               .arg(at.Tick)
                                               .arg(mode)
                                               .arg(label->text())));
            }
            if (at == window.Run().Last()) break;
        }
    }
}

void LessonWindowTest::ownPicturesRunOverTheirBoxOrAreRefusedWithTheOldOnesKept() {
    QTemporaryDir folder;
    const auto picture = [&folder](const QString& name, QSize size, QColor colour, const char* format = "PNG") {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QString path = folder.filePath(name);
        if (!image.save(path, format)) qFatal("cannot write %s", qPrintable(path));
        return path;
    };
    // Cyrillic names check that paths and messages keep non-Latin file names.
    const QString base = picture(QStringLiteral("основна.png"), {37, 23}, QColor(10, 20, 30));
    const QString second = picture(QStringLiteral("втора.jpg"), {37, 23}, QColor(200, 150, 100), "JPEG");
    const QString wider = picture(QStringLiteral("по-широка.png"), {38, 23}, Qt::red);
    // One pixel wider than the 8192 the refusal names as the most allowed.
    const QString huge = picture(QStringLiteral("голяма.png"), {8193, 2}, Qt::red);
    // The "%2" in the name must come back literally in the message, so the name is not taken as a
    // placeholder when the sentence is built.
    const QString text = folder.filePath(QStringLiteral("бележки%2.png"));
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    // A JPEG whose second half is missing.
    const QString whole = picture(QStringLiteral("цяла.jpg"), {64, 48}, Qt::blue, "JPEG");
    QFile wholeFile(whole);
    QVERIFY(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = wholeFile.readAll();
    const QString cut = folder.filePath(QStringLiteral("срязана.jpg"));
    QFile cutFile(cut);
    QVERIFY(cutFile.open(QIODevice::WriteOnly));
    // Keeps the first half of the bytes, so the file starts as a JPEG but stops partway.
    cutFile.write(bytes.left(bytes.size() / 2));
    cutFile.close();
    // A pipe with no writer is never opened: opening it would wait for ever.
    const QString pipe = folder.filePath(QStringLiteral("тръба"));
    // A named pipe, made by the mkfifo command, that no process writes to.
    QVERIFY(QProcess::execute(QStringLiteral("mkfifo"), {pipe}) == 0);

    LessonWindow window;
    window.ChooseMode(1);
    window.GoTo({3, false});
    const QImage before = window.Canvas();
    struct Refusal {
        QStringList Paths;
        QString Says;
    };
    const std::vector<Refusal> refusals{
        {{base, wider}, QStringLiteral("основната е 37 × 23, втората 38 × 23")},
        {{text, second}, QStringLiteral("бележки%2.png не е картина")},
        {{base, huge}, QStringLiteral("голяма.png е 8193 × 2 пиксела: най-много 8192 × 8192.")},
        {{base}, QStringLiteral("точно две картини")},
        {{folder.filePath(QStringLiteral("няма.png")), second}, QStringLiteral("Файлът няма.png не съществува.")},
        {{base, folder.path()}, QStringLiteral("не е файл, а папка")},
        {{pipe, second}, QStringLiteral("тръба не е файл")},
        {{cut, whole}, QStringLiteral("Картината срязана.jpg не е цяла")},
    };
    // Each refusal must name its cause and end by saying the old pictures stay. The canvas and the
    // chosen mode must both be unchanged.
    for (const Refusal& refusal : refusals) {
        const std::optional<QString> problem = window.TakePictures(refusal.Paths);
        QVERIFY(problem);
        QVERIFY2(problem->contains(refusal.Says) && problem->endsWith(QStringLiteral("Досегашните картини остават.")),
                 qPrintable(*problem));
        QCOMPARE(window.Canvas(), before);
        QCOMPARE(window.Run().Steps().front().Button, 1);
    }

    // A picture is judged by its content, not its name; a phone's photograph
    // is made as small as the built-in ones, its proportions kept; a turned
    // one is shown upright.
    const QString nameless = folder.filePath(QStringLiteral("без-разширение"));
    QVERIFY(QFile::copy(second, nameless));
    // A JPEG copied to a name with no extension is still accepted.
    QVERIFY(!window.TakePictures({base, nameless}));
    QCOMPARE(window.Canvas().size(), QSize(37, 23));
    const QString phone = picture(QStringLiteral("телефон.png"), {4000, 3000}, Qt::green);
    // 4000 by 3000 shrinks to a height of 205 and a width of 205 × 4000 / 3000 = 273.33, which
    // gives 273.
    QVERIFY(!window.TakePictures({phone, phone}));
    QCOMPARE(window.Canvas().size(), QSize(273, 205));
    // A green pixel in the bottom-right corner shows the picture fills the whole canvas.
    QCOMPARE(window.Canvas().pixel(272, 204), QColor(Qt::green).rgb());
    QImage landscape(40, 20, QImage::Format_RGB32);
    landscape.fill(Qt::white);
    QImageWriter turned(folder.filePath(QStringLiteral("обърната.jpg")), "jpeg");
    // Writes the rotation into the file and not into the pixels, so the window must apply it: 40
    // by 20 is shown as 20 by 40.
    turned.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(turned.write(landscape));
    QVERIFY(!window.TakePictures({turned.fileName(), turned.fileName()}));
    QCOMPARE(window.Canvas().size(), QSize(20, 40));

    // Accepted, the run covers their box, border included, in twips: the
    // trace's run over --source 615x405.
    QVERIFY(!window.TakePictures({base, second}));
    QCOMPARE(window.Canvas().size(), QSize(37, 23));
    // 37 by 23 pixels plus two pixels on each side is 41 by 27 pixels, which is 615 by 405 twips
    // at 15 twips a pixel.
    const QString trace = Run(TOVALESK_TRACE_PATH, {QStringLiteral("--source"), QStringLiteral("615x405"),
                                                    QStringLiteral("click:1"), QStringLiteral("run")});
    QCOMPARE(window.Run().LastTick(),
             int(trace.count(QRegularExpression(QStringLiteral("^tick "), QRegularExpression::MultilineOption))));
    window.GoTo({2, false});
    // Each pixel is the base's colour or, inside a rectangle painted so far, the second's.
    const QImage canvas = window.Canvas();
    // The expected colour is read back from the decoded JPEG, since JPEG may not keep 200, 150,
    // 100 exactly. The base, a PNG, keeps its colour exactly.
    const QRgb secondColour = QImage(second).pixel(0, 0);
    QRegion painted;
    // Collects everything painted at ticks 1 and 2, since position {2, false} shows both ticks'
    // rectangles over the base.
    for (int tick = 1; tick <= 2; ++tick) {
        for (const PaintedRect& rect : window.Run().Record(tick).Rects) {
            painted += QRect(rect.Pixels.X, rect.Pixels.Y, rect.Pixels.Width, rect.Pixels.Height);
        }
    }
    QVERIFY(!painted.isEmpty());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb expected = painted.contains(QPoint(x, y)) ? secondColour : qRgb(10, 20, 30);
            QCOMPARE(canvas.pixel(x, y), expected);
        }
    }
}

// A screen reader reads the slider as the tick it stands at, with no bare
// number of its own; the play button as a toggle, pressed while playing;
// the speed list with its value.
void LessonWindowTest::theSliderIsReadAsItsTickAndPlayAsAToggle() {
    LessonWindow window;
    window.ChooseMode(3);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.StepForward();
    window.StepForward();
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(window.findChild<QSlider*>());
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Такт 2 от 22"));
    // No value interface, so a screen reader reads the name with the tick and no bare number.
    QVERIFY(!slider->valueInterface());
    window.GoToLast();
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Такт 22 от 22"));

    QAbstractButton* play = nullptr;
    for (auto* button : window.findChildren<QAbstractButton*>()) {
        // The play button is found by its accessible name, since its visible text is not used
        // here.
        if (button->accessibleName() == QString::fromUtf8(lesson::PlayToggle)) play = button;
    }
    QVERIFY(play);
    QAccessibleInterface* toggle = QAccessible::queryAccessibleInterface(play);
    // The button is checkable and reads as pressed only while playing.
    QVERIFY(toggle->state().checkable && !toggle->state().checked);
    window.TogglePlay();
    QVERIFY(toggle->state().checked);
    window.TogglePlay();
    QVERIFY(!toggle->state().checked);

    auto* speed = window.findChild<QComboBox*>();
    window.SetSpeed(0);
    // The speed list gives its current choice as its accessible description.
    QCOMPARE(QAccessible::queryAccessibleInterface(speed)->text(QAccessible::Description),
             QString::fromUtf8(lesson::SpeedNames[0]));
}

// The lesson's style draws the keyboard's focus as a solid ring on each
// kind of control, at least 3:1 against the window's grey, and only there.
void LessonWindowTest::theKeyboardsFocusIsARingThatStandsOut() {
    FocusRingStyle style;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new QCheckBox(QString::fromUtf8(lesson::Outlines));
    auto* button = new QPushButton(QString::fromUtf8(lesson::OwnPictures));
    auto* speeds = new QComboBox;
    speeds->addItem(QString::fromUtf8(lesson::SpeedNames[0]));
    auto* slider = new QSlider(Qt::Horizontal);
    const std::vector<QWidget*> controls{box, button, speeds, slider};
    for (QWidget* control : controls) {
        // The style is handed to each control, and no other widget uses it.
        control->setStyle(&style);
        column->addWidget(control);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Marks the last focus change as made from the keyboard; the focus ring is drawn only after
    // such changes.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    for (QWidget* control : controls) {
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        for (QWidget* other : controls) {
            const int ring = RingPixels(*other);
            // The focused control must show at least 40 pixels of the ring and every other control
            // none.
            QVERIFY2(other == control ? ring >= 40 : ring == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels of the ring")
                                    .arg(QString::fromLatin1(other->metaObject()->className()))
                                    .arg(ring)));
        }
    }
    QVERIFY(ContrastRatio(box->palette().color(QPalette::Window), FocusRingColour()) >= 3.0);
}

void LessonWindowTest::aPupilsProgramOpensAtItsFirstDifferenceWithItsRectanglesDrawn() {
    // Mode 6 as a pupil's program prints it, the two rectangles swapped from tick 7 on.
    std::vector<std::vector<PupilRect>> run = ExpectedRun(6, 4170, 3135, false);
    QString text;
    for (std::size_t t = 0; t < run.size(); ++t) {
        if (t >= 6) std::swap(run[t][0], run[t][1]);
        for (const PupilRect& r : run[t]) {
            // Each rectangle is one "paint" line, and a "tick" line closes each tick.
            text += QStringLiteral("paint %1 %2 %3 %4\n").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
        }
        text += QStringLiteral("tick\n");
    }
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("pupil.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0);
    file.close();

    constexpr int Scale = 2;
    LessonWindow window;
    window.ChooseMode(3);
    window.SetScale(Scale);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    const auto pupilPixels = [&window] {
        const QImage shown = window.View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            // Counts the pixels in the pupil's colour, 255, 64, 255, anywhere in the view.
            for (int x = 0; x < shown.width(); ++x) count += shown.pixel(x, y) == qRgb(255, 64, 255) ? 1 : 0;
        }
        return count;
    };
    QCOMPARE(pupilPixels(), 0);

    // TakeSolution returns no message on success. It then jumps to the first difference and
    // chooses the pupil's mode, here 6.
    QCOMPARE(window.TakeSolution(file.fileName()), std::nullopt);
    QCOMPARE(window.Position(), (LessonPosition{7, false}));
    QVERIFY(window.findChildren<QRadioButton*>().at(6)->isChecked());
    auto* verdict = window.findChild<QLabel*>(QStringLiteral("Verdict"));
    QVERIFY(verdict->isVisible());
    QVERIFY2(verdict->text().startsWith(QStringLiteral("Първа разлика: такт 7, правоъгълник 1.")) &&
                 verdict->text().contains(QStringLiteral("разменени")),
             qPrintable(verdict->text()));
    // The pupil's first rectangle lies where the expected second one is:
    // dashed in the pupil's colour just outside its yellow outline.
    const LessonShown at7 = ShownAt(window.Run(), {7, false});
    const QImage shown = window.View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Scales the expected second rectangle of tick 7 to view pixels and moves it by the canvas's
    // top-left corner inside the view.
    const QRect second = QRect(at7.Current[1].X * Scale, at7.Current[1].Y * Scale, at7.Current[1].Width * Scale,
                               at7.Current[1].Height * Scale)
                             .translated(window.View()->CanvasRect().topLeft());
    int onEdge = 0;
    // QRect::bottom() is the last row inside, so bottom() + 2 is the second row below. More than a
    // quarter of that row in the pupil's colour fits a dashed line.
    for (int x = second.left(); x < second.right(); ++x)
        onEdge += shown.pixel(x, second.bottom() + 2) == qRgb(255, 64, 255);
    QVERIFY2(onEdge > second.width() / 4, qPrintable(QString::number(onEdge)));
    QCOMPARE(QColor(shown.pixel(second.center().x(), second.bottom() - 1)), QColor(255, 224, 0));
    // Stepping on keeps the pupil's rectangles; a mode chosen puts them away.
    window.StepForward();
    // The pupil's rectangles stay drawn when stepping on to the next tick.
    QVERIFY(pupilPixels() > 0);
    window.ChooseMode(2);
    QCOMPARE(pupilPixels(), 0);
    QVERIFY(!verdict->isVisible());

    // A file that cannot be read: one sentence, the lesson as it was.
    const LessonPosition before = window.Position();
    const std::optional<QString> missing = window.TakeSolution(folder.filePath(QStringLiteral("none.txt")));
    QVERIFY(missing && missing->contains(QStringLiteral("няма такъв файл")));
    const std::optional<QString> isFolder = window.TakeSolution(folder.path());
    QVERIFY(isFolder && isFolder->contains(QStringLiteral("това е папка")));
    QCOMPARE(window.Position(), before);
    QVERIFY(!verdict->isVisible());
}

void LessonWindowTest::eachLineIsReadAsItsTextAndTheTableIsReachable() {
    LessonWindow window;
    window.ChooseMode(9);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.StepForward();
    // A label's text is its accessible name, which Qt announces as changed
    // when the text is set: nothing here sets a name of its own over it.
    for (const char* name : {"Title", "Before", "Test", "After", "Count"}) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY(label);
        // An empty accessible name lets Qt read the label's text as its name.
        QVERIFY(label->accessibleName().isEmpty());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
    }
    // At tick 1 of mode 9 the test line names RevealWidth.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("Test"))->text().contains(QStringLiteral("RevealWidth")));
    // The table takes the focus and is read as a table, row by row.
    auto* table = window.findChild<QTableWidget*>();
    // The table must accept focus from the Tab key.
    QVERIFY(table->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QVERIFY(accessible && accessible->tableInterface());
    // Mode 9 paints four rectangles at tick 1, so the table has four rows.
    QCOMPARE(accessible->tableInterface()->rowCount(), 4);
    QCOMPARE(accessible->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), table->item(0, 1)->text());
}

// Each row is a whole screen, with the least factor and least text size the presentation view must
// reach on it.
void LessonWindowTest::thePresentationViewFillsTheScreenForTheBackRow_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("textPixels");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 2 << 28;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 4 << 40;
}

void LessonWindowTest::thePresentationViewFillsTheScreenForTheBackRow() {
    QFETCH(QSize, screen);
    QFETCH(int, least);
    QFETCH(int, textPixels);
    PresentationView view;
    // The view is fitted with the design's picture size, without a lesson window.
    view.FitTo(screen, QSize(Picture.Width, Picture.Height));
    QVERIFY2(view.Scale() >= least, qPrintable(QString::number(view.Scale())));
    // The size it asks for must fit on the screen.
    const QSize wanted = view.sizeHint();
    QVERIFY2(wanted.width() <= screen.width() && wanted.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(wanted.width()).arg(wanted.height())));
    for (const char* name :
         {"PresentationTitle", "PresentationBefore", "PresentationTest", "PresentationAfter", "PresentationCount"}) {
        const auto* label = view.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(QFontInfo(label->font()).pixelSize() >= textPixels, name);
    }
}

void LessonWindowTest::f11ShowsThePresentationViewAndEscLeavesIt() {
    LessonWindow window;
    window.SetSpeed(3);
    window.ChooseMode(9);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.View()->setFocus();
    // F11 on the canvas opens the presentation view; it appears through events, so the check is
    // retried.
    QTest::keyClick(window.View(), Qt::Key_F11);
    QTRY_VERIFY(window.Presentation()->isVisible());
    QVERIFY(window.Presentation()->isFullScreen());
    // The transport's keys work there as on the canvas.
    QTest::keyClick(window.Presentation()->View(), Qt::Key_Right);
    QCOMPARE(window.Position(), (LessonPosition{1, false}));
    // Both counters show the same text, so the two views are in step.
    QCOMPARE(window.Presentation()->findChild<QLabel*>(QStringLiteral("PresentationCount"))->text(),
             window.findChild<QLabel*>(QStringLiteral("Count"))->text());
    QTest::keyClick(window.Presentation()->View(), Qt::Key_Escape);
    QTRY_VERIFY(!window.Presentation()->isVisible());
    // The button does the same as F11.
    window.findChild<QPushButton*>(QStringLiteral("FullScreen"))->click();
    QTRY_VERIFY(window.Presentation()->isVisible());
    // Closing the view by hand must not stop the button from showing it again.
    window.Presentation()->close();
    QTRY_VERIFY(!window.Presentation()->isVisible());
    window.findChild<QPushButton*>(QStringLiteral("FullScreen"))->click();
    QTRY_VERIFY(window.Presentation()->isVisible());
}

// QTEST_MAIN builds the application object and runs each slot. The moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(LessonWindowTest)
#include "LessonWindowTest.moc"

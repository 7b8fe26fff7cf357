// The lesson window: one traversal slowed, stepped, scrubbed and explained.
// The canvas and its rectangles on the left, the modes and the layers on the
// right; below them the transport, the tick's numbers and its rectangles.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "Layout.h"
#include "LessonPlayer.h"
#include "LessonRun.h"
#include "LessonShown.h"
#include "Playback.h"
#include "StepTimer.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QTableWidget;
class QToolButton;

namespace tovalesk {

class CanvasView;
class PresentationView;

class LessonWindow : public QWidget {
    Q_OBJECT

public:
    explicit LessonWindow(QWidget* parent = nullptr);
    ~LessonWindow() override;

    // A mode from the start: click:N run, at tick 0, paused.
    void ChooseMode(int mode);
    // Any schedule of clicks and ticks, at tick 0.
    void SetSchedule(const std::vector<Step>& steps);
    void GoTo(LessonPosition position);
    // The canvas at `scale`, the window laid out around it.
    void SetScale(int scale);
    // Every size for a factor: the canvas, the words (which grow with it),
    // the table beside the modes or below everything.
    void Arrange(int scale, bool tableBelow);
    // The largest factor at which the whole window fits `room`.
    void FitTo(const QSize& room);
    int Scale() const { return scale_; }
    bool TableBelow() const { return tableBelow_; }
    // The class's own pictures, the base and then the second, from files:
    // what is wrong with them in one sentence, with the pictures so far
    // kept; nothing when the lesson now runs on them.
    std::optional<QString> TakePictures(const QStringList& paths);
    // A pupil's program, as the text file of its paint calls: the lesson
    // opens at its first difference; what keeps the file from being read in
    // one sentence, the lesson as it was.
    std::optional<QString> TakeSolution(const QString& path);
    void SetOutlines(bool on);
    void SetArrivalShown(bool on);
    // 0 to 3: 1, 2, 4 and 10 times the real interval; a lesson starts at 4.
    void SetSpeed(int index);

    void StepForward();
    void StepBack();
    void GoToFirst();
    void GoToLast();
    void TogglePlay();
    bool Playing() const { return player_.Playing(); }

    const LessonRun& Run() const { return player_.Run(); }
    LessonPosition Position() const { return player_.Position(); }
    // The canvas at the current position, without outlines or layers.
    const QImage& Canvas() const { return canvas_; }
    CanvasView* View() const { return view_; }
    PresentationView* Presentation() const { return presentation_; }
    int IntervalMs() const { return timer_.Interval(); }
    // The room the whole lesson asks for, at the factor it is arranged for.
    QSize sizeHint() const override;

signals:
    void PositionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildInterface();
    // After any change of the player: the timer, the transport and, where
    // what is shown changed, the canvas and the words.
    void Sync();
    // A mode chosen by the class, with the pointer or the keyboard.
    void ModeChosen(int mode, ChosenWith with);
    // What a key does where the focus is; whether it was used.
    bool Key(QWidget* focus, const QKeyEvent& key);
    LessonFocus FocusKind(QWidget* focus) const;
    void AskForPictures();
    void AskForSolution();
    void ShowProblem(const std::optional<QString>& problem);
    // Paints what the player shows at its position: the canvas and every word.
    void ShowPosition();
    void ShowArrival(int mode);
    void ShowNumbers(const LessonShown& view);
    void ShowRects(const std::vector<LessonRow>& rows);
    // The presentation view shown or hidden as the player says, and drawn.
    void SyncPresentation();
    void ShowPresentation(const LessonShown& view);

    LessonPlayer player_;
    std::uint64_t shownRevision_ = ~std::uint64_t(0);
    std::uint64_t saidSerial_ = 0;
    QImage canvas_;
    QImage arrivalLayer_;  // the arrival map of arrivalMode_, as the canvas lays it over itself
    StepTimer timer_{StepIntervalMs};
    bool pointerChoice_ = false;  // the mode being chosen was clicked with the pointer
    int arrivalMode_ = -1;        // the mode whose arrival map the canvas holds
    int arrivalShownFor_ = 0;     // the mode whose arrival map belongs to the position
    bool checkingMode_ = false;   // the window checks a mode's button itself
    int scale_ = 1;
    bool tableBelow_ = false;
    int roomHeight_ = 0;  // the room the words are sized for; 0 until known

    CanvasView* view_ = nullptr;
    QButtonGroup* modes_ = nullptr;
    QCheckBox* outlines_ = nullptr;
    QCheckBox* arrival_ = nullptr;
    QComboBox* speed_ = nullptr;
    QToolButton* play_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* tickLabel_ = nullptr;
    QLabel* mark_ = nullptr;
    QLabel* verdict_ = nullptr;  // a pupil's program's check
    QLabel* title_ = nullptr;
    QLabel* before_ = nullptr;
    QLabel* test_ = nullptr;
    QLabel* after_ = nullptr;
    QTableWidget* rects_ = nullptr;
    QPushButton* ownPictures_ = nullptr;
    QPushButton* checkSolution_ = nullptr;
    QPushButton* fullScreen_ = nullptr;
    PresentationView* presentation_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QGridLayout* modeGrid_ = nullptr;
    QVBoxLayout* side_ = nullptr;
    QVBoxLayout* stage_ = nullptr;
};

}  // namespace tovalesk

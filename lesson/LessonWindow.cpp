// The lesson window.
#include "LessonWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "Announcer.h"
#include "Arrival.h"
#include "CanvasView.h"
#include "LessonLook.h"
#include "LessonParts.h"
#include "LessonShown.h"
#include "LessonTexts.h"
#include "Photographs.h"
#include "PresentationView.h"

namespace tovalesk {
// The interface is built before SetSchedule because SetSchedule goes through Sync, which reads the
// speed box, the play button and the mode buttons.
LessonWindow::LessonWindow(QWidget* parent) : QWidget(parent), player_(BasePicture(), SecondPicture()) {
    setWindowTitle(Text(lesson::WindowTitle));
    // Each timer tick moves the player on one step, then brings the window in line with it.
    connect(&timer_, &StepTimer::Tick, this, [this] {
        player_.Tick();
        Sync();
    });
    BuildInterface();
    SetSchedule({});
}

LessonWindow::~LessonWindow() = default;

bool LessonWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = event->type() == QEvent::KeyPress ? dynamic_cast<QKeyEvent*>(event) : nullptr;
    // A key press clears pointerChoice_; a mouse release sets it only on a mode button, whose id
    // in modes_ is 0 or more. True is returned only when Key used the key, which stops it there.
    if (key && widget) {
        pointerChoice_ = false;
        if (Key(widget, *key)) return true;
    } else if (event->type() == QEvent::MouseButtonRelease && widget) {
        // The click that follows is the pointer's.
        pointerChoice_ = modes_->id(qobject_cast<QAbstractButton*>(widget)) >= 0;
    }
    return QWidget::eventFilter(watched, event);
}

LessonFocus LessonWindow::FocusKind(QWidget* focus) const {
    auto* button = qobject_cast<QAbstractButton*>(focus);
    // Mode buttons are tried first and check boxes before other buttons, since both are buttons
    // too. A mode counts as chosen only while it is checked and equals the player's mode.
    if (const int mode = modes_->id(button); mode >= 0) {
        return button->isChecked() && mode == player_.Mode() ? LessonFocus::ChosenMode : LessonFocus::OtherMode;
    }
    if (qobject_cast<const QCheckBox*>(focus)) return LessonFocus::CheckBox;
    if (button) return LessonFocus::Button;
    if (focus == slider_ || focus == speed_ || focus == rects_ || focus == rects_->viewport()) {
        return LessonFocus::OwnControl;
    }
    return LessonFocus::Surface;
}

bool LessonWindow::Key(QWidget* watched, const QKeyEvent& key) {
    // A key a control did not use comes up through its parents: it is
    // judged by where the focus is, every time.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : watched;
    // Only these keys are judged; any other key returns false and stays with the control that has
    // it.
    LessonKey pressed = LessonKey::Other;
    switch (key.key()) {
        case Qt::Key_Space: pressed = LessonKey::Space; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: pressed = LessonKey::Return; break;
        case Qt::Key_Right: pressed = LessonKey::Right; break;
        case Qt::Key_Left: pressed = LessonKey::Left; break;
        case Qt::Key_Home: pressed = LessonKey::Home; break;
        case Qt::Key_End: pressed = LessonKey::End; break;
        case Qt::Key_F11: pressed = LessonKey::FullScreen; break;
        case Qt::Key_Escape: pressed = LessonKey::Escape; break;
        default: return false;
    }
    // The keypad flag is dropped so keypad Enter acts as plain Enter. Any modifier left but Ctrl
    // refuses the key: Shift+Right returns false, while Ctrl+Right reaches the player with Ctrl
    // set.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ControlModifier) return false;
    const LessonCommand command = player_.Key(pressed, FocusKind(focus), modifiers == Qt::ControlModifier);
    switch (command) {
        // None leaves the key unused, so it travels on to the parents.
        case LessonCommand::None: return false;
        case LessonCommand::ChooseFocusedMode:
            ModeChosen(modes_->id(qobject_cast<QAbstractButton*>(focus)), ChosenWith::Keyboard);
            break;
        case LessonCommand::PressFocused:
            if (auto* button = qobject_cast<QAbstractButton*>(focus)) button->click();
            break;
        default: Sync(); break;
    }
    return true;
}

// A negative id, from a button outside modes_, is ignored. The player says where the focus goes
// next, and only Surface moves it here, onto the view.
void LessonWindow::ModeChosen(int mode, ChosenWith with) {
    pointerChoice_ = false;
    if (mode < 0) return;
    const LessonFocus focus = player_.ChooseMode(mode, with);
    Sync();
    if (focus == LessonFocus::Surface) view_->setFocus(Qt::OtherFocusReason);
}

void LessonWindow::ChooseMode(int mode) { SetSchedule(RunOfMode(mode)); }

void LessonWindow::SetSchedule(const std::vector<Step>& steps) {
    player_.SetSchedule(steps);
    Sync();
    // The focus goes with the chosen mode, where a screen reader looks.
    if (QAbstractButton* button = modes_->button(player_.Mode()); button && !button->hasFocus()) button->setFocus();
}

void LessonWindow::GoTo(LessonPosition position) {
    player_.GoTo(position);
    Sync();
}

void LessonWindow::Sync() {
    // Each setter below is guarded by a comparison, so Sync can run after every change and sets or
    // announces only what moved.
    if (timer_.Interval() != player_.IntervalMs()) timer_.SetInterval(player_.IntervalMs());
    timer_.SetEnabled(player_.Playing());
    if (speed_->currentIndex() != player_.Speed()) {
        // The blocker keeps the speed box from signalling a change the window made itself.
        const QSignalBlocker blocker(speed_);
        speed_->setCurrentIndex(player_.Speed());
    }
    if (speed_->accessibleDescription() != speed_->currentText()) {
        speed_->setAccessibleDescription(speed_->currentText());
    }
    ShowPlaying(play_, player_.Playing());
    presentation_->SetPlaying(player_.Playing());
    if (QAbstractButton* button = modes_->button(player_.Mode()); button && !button->isChecked()) {
        // checkingMode_ is true only while the window itself checks a mode button.
        checkingMode_ = true;
        button->setChecked(true);
        checkingMode_ = false;
    }
    // The canvas is replayed only when the player's revision has moved since it was last shown.
    if (player_.Revision() != shownRevision_) {
        shownRevision_ = player_.Revision();
        ShowPosition();
    }
    SyncPresentation();
    // What the lesson says, once each, where the class is.
    if (player_.Said().Serial != saidSerial_) {
        saidSerial_ = player_.Said().Serial;
        // The words go to the presentation while it is up, else to this window.
        Announce(presentation_->isVisible() ? static_cast<QWidget&>(*presentation_) : *this, Text(player_.Said().Text));
    }
}

void LessonWindow::SyncPresentation() {
    const bool presenting = player_.Presenting();
    // Acts only when the player's wish and the presentation's visibility differ; on hiding, the
    // focus comes back to this window's view.
    if (presenting == presentation_->isVisible()) return;
    if (!presenting) {
        presentation_->hide();
        activateWindow();
        view_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all the presentation is fitted to 1024 by 768. Its content is set before
    // showFullScreen, so it opens with the current canvas.
    presentation_->FitTo(shown ? shown->size() : QSize(1024, 768), canvas_.size());
    ShowPresentation(player_.Shown());
    presentation_->showFullScreen();
    presentation_->activateWindow();
    presentation_->View()->setFocus(Qt::OtherFocusReason);
}

void LessonWindow::ShowPresentation(const LessonShown& view) {
    CanvasView* shown = presentation_->View();
    shown->SetCanvas(canvas_);
    shown->SetRects(view.Current, view.Earlier);
    shown->SetOutlines(outlines_->isChecked());
    shown->SetArrivalShown(arrival_->isChecked());
    presentation_->ShowWords(view);
}

void LessonWindow::SetScale(int scale) {
    Arrange(scale, tableBelow_);
    // After arranging at the new scale, with the table where it was, the window takes its new size
    // hint.
    resize(sizeHint());
}

void LessonWindow::SetOutlines(bool on) {
    if (outlines_->isChecked() != on) outlines_->setChecked(on);
    view_->SetOutlines(on);
}

void LessonWindow::SetArrivalShown(bool on) {
    if (arrival_->isChecked() != on) arrival_->setChecked(on);
    view_->SetArrivalShown(on);
    // Builds the layer for the last shown mode if the map was just turned on.
    ShowArrival(arrivalShownFor_);
}

// The arrival map of the mode shown, made when it is first wanted for that mode.
void LessonWindow::ShowArrival(int mode) {
    // The mode is kept even while the map is off, so turning it on later knows which layer to
    // make.
    arrivalShownFor_ = mode;
    if (arrival_->isChecked() && mode != arrivalMode_) {
        const PixelImage& base = player_.Base();
        const std::vector<std::uint8_t> layer = ArrivalLayer(mode, base.Width, base.Height);
        // The QImage over layer only borrows the vector; convertToFormat returns an image with its
        // own data, so layer may go. arrivalMode_ is set afterwards, so showing the same mode
        // again builds nothing.
        arrivalLayer_ =
            QImage(layer.data(), base.Width, base.Height, qsizetype(base.Width) * 4, QImage::Format_RGBA8888)
                .convertToFormat(QImage::Format_ARGB32);
        view_->SetArrival(arrivalLayer_);
        presentation_->View()->SetArrival(arrivalLayer_);
        arrivalMode_ = mode;
    }
}

// Like the transport methods below, this changes the player, then syncs the window with it.
void LessonWindow::SetSpeed(int index) {
    player_.SetSpeed(index);
    Sync();
}

void LessonWindow::StepForward() {
    player_.StepForward();
    Sync();
}

void LessonWindow::StepBack() {
    player_.StepBack();
    Sync();
}

void LessonWindow::GoToFirst() {
    player_.GoToFirst();
    Sync();
}

void LessonWindow::GoToLast() {
    player_.GoToLast();
    Sync();
}

void LessonWindow::TogglePlay() {
    player_.TogglePlay();
    Sync();
}

void LessonWindow::ShowPosition() {
    const LessonRun& run = player_.Run();
    // The canvas is rebuilt by replaying the run up to the position; tick 0 is the base picture.
    canvas_ = ToImage(run.CanvasAt(player_.Position()));
    view_->SetCanvas(canvas_);
    {
        // Blocked so that setting range and value is not taken as the user moving the slider; 33
        // ticks give a range of 0 to 33.
        const QSignalBlocker blocker(slider_);
        slider_->setRange(0, run.LastTick());
        slider_->setValue(player_.Position().Tick);
    }
    LessonShown view = player_.Shown();
    // The slider's own count; the title below says what the tick is.
    tickLabel_->setText(Text(view.Count));
    // The presentation reads view before its Current and Earlier rectangles are moved into the
    // window's view; ShowNumbers and ShowRects read only fields left in place.
    if (presentation_->isVisible()) ShowPresentation(view);
    // The current tick's rectangles, and those of the earlier ticks of the
    // same traversal, faint.
    view_->SetRects(std::move(view.Current), std::move(view.Earlier), std::move(view.Pupil));
    ShowArrival(view.Mode);
    ShowNumbers(view);
    ShowRects(view.Rows);
    // Sent once everything for the new position is shown.
    emit PositionChanged();
}

void LessonWindow::ShowNumbers(const LessonShown& view) {
    ShowText(mark_, view.Mark);
    ShowText(verdict_, view.Verdict);
    verdict_->setVisible(!view.Verdict.empty());
    ShowText(title_, view.Title);
    ShowText(before_, view.Before);
    ShowText(test_, view.Test);
    ShowText(after_, view.After);
    // The mark keeps its room when it has nothing to say; its colour changes
    // only when it starts or stops saying something.
    const QString sheet = view.Mark.empty()
                              ? QStringLiteral("QLabel { padding: 3px 6px; }")
                              : QStringLiteral("QLabel { background: %1; color: black; padding: 3px 6px; }")
                                    .arg(QColor(MarkColour.Red, MarkColour.Green, MarkColour.Blue).name());
    if (mark_->styleSheet() != sheet) mark_->setStyleSheet(sheet);
}

void LessonWindow::ShowRects(const std::vector<LessonRow>& rows) {
    // The row count follows rows, adding or dropping rows. Each cell gets a fresh right-aligned
    // item, which the table takes ownership of.
    rects_->setRowCount(int(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t column = 0; column < rows[i].size(); ++column) {
            auto* item = new QTableWidgetItem(Text(rows[i][column]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rects_->setItem(int(i), int(column), item);
        }
    }
}

}  // namespace tovalesk

// The lesson window.
#include "LessonWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "Arguments.h"
#include "Arrival.h"
#include "CanvasView.h"
#include "DesignFont.h"
#include "Layout.h"
#include "LessonLook.h"
#include "LessonParts.h"
#include "LessonTexts.h"
#include "LessonView.h"
#include "Photographs.h"
#include "PictureFiles.h"
#include "PresentationView.h"

namespace tovalesk {
LessonWindow::LessonWindow(QWidget* parent) : QWidget(parent), player_(BasePicture(), SecondPicture()) {
    setWindowTitle(Text(lesson::WindowTitle));
    connect(&timer_, &StepTimer::Tick, this, [this] {
        player_.Tick();
        Sync();
    });
    BuildInterface();
    SetSchedule({});
}

LessonWindow::~LessonWindow() = default;

void LessonWindow::BuildInterface() {
    view_ = new CanvasView(this);
    view_->setAccessibleName(Text(lesson::Canvas));

    auto* modeBox = new QGroupBox(Text(lesson::ModeGroup), this);
    modeGrid_ = new QGridLayout(modeBox);
    modeGrid_->setVerticalSpacing(2);  // eleven rows, kept low for a projector's screen
    modeGrid_->setHorizontalSpacing(12);
    modes_ = new QButtonGroup(this);
    for (int mode = 0; mode < ModeCount; ++mode) {
        auto* button = new QRadioButton(Text(OptionCaption(mode)), modeBox);
        modes_->addButton(button, mode);
        modeGrid_->addWidget(button, mode, 0);
    }
    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int mode) { ModeChosen(mode, pointerChoice_ ? ChosenWith::Pointer : ChosenWith::Keyboard); });
    // A screen reader's toggle action checks a mode without a click: it
    // loads the mode as a click does. (The window's own checking is not one.)
    connect(modes_, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        // A click's own toggle is left to the click that follows it.
        if (!checked || checkingMode_ || pointerChoice_ || player_.Mode() == mode) return;
        ModeChosen(mode, ChosenWith::Keyboard);
    });
    outlines_ = new QCheckBox(Text(lesson::Outlines), this);
    outlines_->setChecked(true);
    connect(outlines_, &QCheckBox::toggled, this, &LessonWindow::SetOutlines);
    arrival_ = new QCheckBox(Text(lesson::ArrivalLayer), this);
    connect(arrival_, &QCheckBox::toggled, this, &LessonWindow::SetArrivalShown);
    auto* speedLabel = new QLabel(Text(lesson::Speed), this);
    speed_ = new QComboBox(this);
    for (const std::string_view name : lesson::SpeedNames) speed_->addItem(Text(name));
    speed_->setAccessibleName(Text(lesson::Speed));
    speedLabel->setBuddy(speed_);
    speed_->setCurrentIndex(player_.Speed());
    connect(speed_, &QComboBox::currentIndexChanged, this, &LessonWindow::SetSpeed);

    auto* transport = new QHBoxLayout;
    play_ = AddTransport(transport, this, [this](LessonCommand command) {
        player_.Do(command);
        Sync();
    });
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setAccessibleName(Text(lesson::TickSlider));
    slider_->setObjectName(QStringLiteral("Slider"));
    slider_->setPageStep(5);
    connect(slider_, &QSlider::valueChanged, this, [this](int tick) {
        if (tick != player_.Position().Tick) GoTo({tick, false});
    });
    tickLabel_ = new QLabel(this);
    tickLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    transport->addWidget(slider_, 1);
    transport->addWidget(tickLabel_);

    // The finishing tick and the restored picture are marked beside the canvas.
    mark_ = new QLabel(this);
    mark_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title_ = new QLabel(this);
    before_ = new QLabel(this);
    test_ = new QLabel(this);
    after_ = new QLabel(this);
    mark_->setObjectName(QStringLiteral("Mark"));
    title_->setObjectName(QStringLiteral("Title"));
    before_->setObjectName(QStringLiteral("Before"));
    test_->setObjectName(QStringLiteral("Test"));
    after_->setObjectName(QStringLiteral("After"));
    tickLabel_->setObjectName(QStringLiteral("Count"));
    for (QLabel* label : {title_, before_, test_, after_, mark_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAccessibleDescription(Text(lesson::Numbers));
    }

    rects_ = new QTableWidget(0, int(std::size(lesson::RectColumns)), this);
    QStringList headers;
    for (const std::string_view column : lesson::RectColumns) headers << Text(column);
    rects_->setHorizontalHeaderLabels(headers);
    rects_->verticalHeader()->setVisible(false);
    rects_->setCornerButtonEnabled(false);
    rects_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Reachable from the keyboard, so that a screen reader reads it row by row.
    rects_->setSelectionMode(QAbstractItemView::SingleSelection);
    rects_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rects_->setFocusPolicy(Qt::StrongFocus);
    rects_->setTabKeyNavigation(false);
    rects_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rects_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rects_->horizontalHeader()->setStretchLastSection(false);
    rects_->setAccessibleName(Text(lesson::RectTable));
    rects_->setObjectName(QStringLiteral("Rects"));
    rects_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rects_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ownPictures_ = new QPushButton(Text(lesson::OwnPictures), this);
    ownPictures_->setToolTip(Text(lesson::OwnPicturesHint));
    ownPictures_->setObjectName(QStringLiteral("OwnPictures"));
    connect(ownPictures_, &QPushButton::clicked, this, &LessonWindow::AskForPictures);
    fullScreen_ = new QPushButton(Text(lesson::FullScreen), this);
    fullScreen_->setToolTip(Text(lesson::FullScreenHint));
    fullScreen_->setAccessibleDescription(Text(lesson::FullScreenHint));
    fullScreen_->setObjectName(QStringLiteral("FullScreen"));
    connect(fullScreen_, &QPushButton::clicked, this, [this] {
        player_.Do(LessonCommand::TogglePresentation);
        Sync();
    });
    presentation_ = new PresentationView(this);
    connect(presentation_, &PresentationView::Command, this, [this](LessonCommand command) {
        player_.Do(command);
        Sync();
    });
    connect(presentation_, &PresentationView::Closed, this, [this] {
        player_.SetPresenting(false);
        Sync();
    });
    connect(view_, &CanvasView::FilesDropped, this,
            [this](const QStringList& paths) { ShowProblem(TakePictures(paths)); });

    // The canvas, the transport and the numbers on the left; the modes, the
    // layers and the mark on the right; the rectangles under the mark, or
    // under everything where the window is narrow. Every part keeps its size
    // while a run plays, so nothing moves.
    stage_ = new QVBoxLayout;
    QVBoxLayout* stage = stage_;
    stage->setSpacing(0);  // each line keeps its own spacing
    stage->addWidget(view_, 0, Qt::AlignHCenter);
    stage->addSpacing(4);
    stage->addLayout(transport);
    for (QLabel* label : {title_, before_, test_, after_}) stage->addWidget(label);
    stage->addStretch(1);

    side_ = new QVBoxLayout;
    QVBoxLayout* side = side_;
    side->setSpacing(4);
    side->addWidget(modeBox);
    side->addWidget(outlines_);
    side->addWidget(arrival_);
    side->addWidget(speedLabel);
    side->addWidget(speed_, 0, Qt::AlignLeft);
    side->addWidget(ownPictures_, 0, Qt::AlignLeft);
    side->addWidget(fullScreen_, 0, Qt::AlignLeft);
    side->addStretch(1);

    // Everything in a scroll area that never shows a bar where the window
    // fits the screen, and lets a screen too small for factor 1 (a 1024 x
    // 768 projector at Qt's double scale) still reach every part.
    auto* content = new QWidget;
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
    // The arrows, Home and End belong to the transport, not to the scrolling.
    scroll_->installEventFilter(this);
    // The parts keep their sizes in the middle of whatever room the window has.
    auto* rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QHBoxLayout;
    rows->addStretch(1);
    rows->addLayout(columns);
    rows->addStretch(1);
    grid_ = new QGridLayout;
    columns->addStretch(1);
    columns->addLayout(grid_);
    columns->addStretch(1);
    grid_->setContentsMargins(4, 4, 4, 4);
    grid_->setHorizontalSpacing(16);
    grid_->setVerticalSpacing(4);
    grid_->addLayout(stage, 0, 0);
    grid_->addLayout(side, 0, 1);
    grid_->addWidget(rects_, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(content);
    for (QWidget* widget : {static_cast<QWidget*>(slider_), static_cast<QWidget*>(speed_)}) {
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    Arrange(1, false);

    // Every key reaches the lesson's key table first, wherever the focus
    // is; what the table leaves alone is the focused control's own. A press
    // of the pointer on a mode is noted, so that its choice moves the focus.
    // The canvas takes the focus, so that the bare keys reach the transport.
    view_->setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
    presentation_->installEventFilter(this);
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus || widget == scroll_) widget->installEventFilter(this);
    }
}

bool LessonWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = event->type() == QEvent::KeyPress ? dynamic_cast<QKeyEvent*>(event) : nullptr;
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
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & ~Qt::ControlModifier) return false;
    const LessonCommand command = player_.Key(pressed, FocusKind(focus), modifiers == Qt::ControlModifier);
    switch (command) {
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
    if (timer_.Interval() != player_.IntervalMs()) timer_.SetInterval(player_.IntervalMs());
    timer_.SetEnabled(player_.Playing());
    if (speed_->currentIndex() != player_.Speed()) {
        const QSignalBlocker blocker(speed_);
        speed_->setCurrentIndex(player_.Speed());
    }
    ShowPlaying(play_, player_.Playing());
    presentation_->SetPlaying(player_.Playing());
    if (QAbstractButton* button = modes_->button(player_.Mode()); button && !button->isChecked()) {
        checkingMode_ = true;
        button->setChecked(true);
        checkingMode_ = false;
    }
    if (player_.Revision() != shownRevision_) {
        shownRevision_ = player_.Revision();
        Show();
    }
    SyncPresentation();
}

void LessonWindow::SyncPresentation() {
    const bool presenting = player_.Presenting();
    if (presenting == presentation_->isVisible()) return;
    if (!presenting) {
        presentation_->hide();
        activateWindow();
        view_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    presentation_->FitTo(shown ? shown->size() : QSize(1024, 768), canvas_.size());
    ShowPresentation(ViewAt(player_.Run(), player_.Position()));
    presentation_->showFullScreen();
    presentation_->activateWindow();
    presentation_->View()->setFocus(Qt::OtherFocusReason);
}

void LessonWindow::ShowPresentation(const LessonView& view) {
    CanvasView* shown = presentation_->View();
    shown->SetCanvas(canvas_);
    shown->SetRects(view.Current, view.Earlier);
    shown->SetOutlines(outlines_->isChecked());
    shown->SetArrivalShown(arrival_->isChecked());
    presentation_->ShowWords(view);
}

void LessonWindow::SetScale(int scale) {
    Arrange(scale, tableBelow_);
    resize(sizeHint());
}

// Sizes in the screen's own pixels, whatever Qt's scale factor: the words a
// class reads grow with the room the screen gives the window (28 pixels on
// a 1920 x 1080 projector), whatever the pictures' size.
void LessonWindow::Arrange(int scale, bool tableBelow) {
    // Sizes as the style will draw them: polished first, as when shown.
    ensurePolished();
    scale = std::clamp(scale, 1, LargestLessonScale);
    scale_ = scale;
    tableBelow_ = tableBelow;
    const double ratio = std::max(1.0, devicePixelRatioF());
    const auto logical = [ratio](double screenPixels) { return std::max(1, int(std::lround(screenPixels / ratio))); };
    if (roomHeight_ <= 0) {
        const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
        roomHeight_ = shown ? shown->availableGeometry().height() - 48 : 720;
    }
    const LessonTextSizes sizes = TextSizesFor(int(std::lround(roomHeight_ * ratio)));
    const int readPixels = logical(sizes.Read);
    const int controlPixels = logical(sizes.Control);

    // The design's face (Times New Roman or its metric twin), narrow enough
    // for a line of numbers to fit beside the picture.
    QFont control = DesignFont();
    control.setPixelSize(controlPixels);
    setFont(control);
    QFont read = control;
    read.setPixelSize(readPixels);
    for (QWidget* widget :
         {static_cast<QWidget*>(tickLabel_), static_cast<QWidget*>(before_), static_cast<QWidget*>(test_),
          static_cast<QWidget*>(after_), static_cast<QWidget*>(mark_)}) {
        widget->setFont(read);
    }
    QFont bold = read;
    bold.setBold(true);
    title_->setFont(bold);
    QFont number = bold;
    number.setPixelSize(logical(OutlineNumberPixels(int(std::lround(scale * ratio)))));
    view_->setFont(number);

    // The canvas, exactly at this factor; the numbers as wide as it, or as
    // a readable line where the picture is small.
    const QSize picture =
        canvas_.isNull() ? QSize(DesignPictureSize().Width, DesignPictureSize().Height) : canvas_.size();
    view_->SetPreferredScale(scale);
    view_->setFixedSize(picture * scale);
    const QFontMetrics metrics(read);
    const int width = std::max(picture.width() * scale, sizes.ColumnEms * readPixels);
    // Room for the longest text of each line: nothing grows while a run plays.
    FixLines(title_, width, 1);
    FixLines(before_, width, 2);
    FixLines(test_, width, 2);
    FixLines(after_, width, 1);
    tickLabel_->setFixedWidth(metrics.horizontalAdvance(Text(lesson::TickOf).arg(8888).arg(8888)) + 4);
    // The mark is as high as its longest sentence, as it shows it.
    mark_->setFixedWidth(16 * readPixels + 12);
    const QString shown = mark_->text();
    int markHeight = 0;
    for (const std::string_view sentence : {lesson::FinishingTickMark, lesson::RestoredMark, lesson::Idle}) {
        mark_->setText(Text(sentence));
        markHeight = std::max(markHeight, mark_->heightForWidth(mark_->width()));
    }
    mark_->setText(shown);
    mark_->setFixedHeight(markHeight);
    const QSize icon(readPixels + 4, readPixels + 4);
    for (QToolButton* button : findChildren<QToolButton*>()) button->setIconSize(icon);
    slider_->setFixedWidth(
        std::max(logical(80), width - 5 * (icon.width() + logical(10)) - tickLabel_->width() - 6 * logical(6)));

    // The table: each column as wide as its widest value or header line, so
    // that no number changes its width; four rows, a tick's most.
    QFont tableFont = control;
    tableFont.setPixelSize(logical(sizes.Table));
    rects_->setFont(tableFont);
    const QFont& header = tableFont;
    rects_->horizontalHeader()->setFont(header);
    const QFontMetrics headerMetrics(header);
    const QFontMetrics& tableMetrics = headerMetrics;
    // A lesson's pictures are at most the built-in photographs' size: four
    // digits of twips, three of pixels.
    const QStringList widest{QStringLiteral("8"),    QStringLiteral("-8888,5"), QStringLiteral("-8888,5"),
                             QStringLiteral("8888"), QStringLiteral("8888"),    QStringLiteral("888"),
                             QStringLiteral("888"),  QStringLiteral("888"),     QStringLiteral("888")};
    int tableWidth = 2 * rects_->frameWidth();
    for (int column = 0; column < rects_->columnCount(); ++column) {
        int columnWidth = tableMetrics.horizontalAdvance(widest[column]);
        if (column == 3 || column == 4) {
            columnWidth = std::max(columnWidth, tableMetrics.horizontalAdvance(Text(lesson::FullExtent)));
        }
        for (const QString& headerLine : Text(lesson::RectColumns[column]).split(QLatin1Char('\n'))) {
            columnWidth = std::max(columnWidth, headerMetrics.horizontalAdvance(headerLine));
        }
        columnWidth += tableMetrics.horizontalAdvance(QLatin1Char('0')) / 2 + 6;
        rects_->setColumnWidth(column, columnWidth);
        tableWidth += columnWidth;
    }
    const int rowHeight = tableMetrics.lineSpacing() + 2;
    rects_->verticalHeader()->setDefaultSectionSize(rowHeight);
    rects_->horizontalHeader()->setFixedHeight(2 * headerMetrics.lineSpacing() + 4);
    rects_->setFixedSize(tableWidth, rects_->horizontalHeader()->height() + 4 * rowHeight + 2 * rects_->frameWidth());

    // Beside: the modes in one column, the mark under them and the table
    // under the mark. Below, for a narrow or low screen: the modes in two
    // columns, the table under the numbers and the mark beside it.
    const int modeRows = tableBelow ? (ModeCount + 1) / 2 : ModeCount;
    for (QAbstractButton* button : modes_->buttons()) {
        const int mode = modes_->id(button);
        modeGrid_->removeWidget(button);
        modeGrid_->addWidget(button, mode % modeRows, mode / modeRows);
    }
    // The modes' box asks for its new size now, not once events run.
    modeGrid_->invalidate();
    modeGrid_->activate();
    modeGrid_->parentWidget()->updateGeometry();
    grid_->removeItem(stage_);
    grid_->addLayout(stage_, 0, 0, tableBelow ? 1 : 2, 1);
    grid_->removeWidget(rects_);
    side_->removeWidget(mark_);
    grid_->removeWidget(mark_);
    if (tableBelow) {
        grid_->addWidget(rects_, 1, 0, Qt::AlignLeft | Qt::AlignTop);
        grid_->addWidget(mark_, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    } else {
        side_->insertWidget(side_->count() - 1, mark_, 0, Qt::AlignLeft);
        grid_->addWidget(rects_, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    grid_->invalidate();
    scroll_->widget()->layout()->activate();
    // Laid out for this factor, the window has room for everything.
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize LessonWindow::sizeHint() const { return grid_->sizeHint().expandedTo(grid_->minimumSize()); }

// The largest factor, with the table beside or below, at which the whole
// window fits `room`; factor 1 with the table below where none does.
void LessonWindow::FitTo(const QSize& room) {
    roomHeight_ = room.height();
    for (const LessonFit& fit : FitsToTry(LargestLessonScale)) {
        Arrange(fit.Scale, fit.TableBelow);
        const QSize wanted = sizeHint();
        if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
            resize(wanted);
            return;
        }
    }
    // Too small a screen even for factor 1: as much as it holds, the rest
    // a scroll away.
    Arrange(1, true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize((sizeHint() + QSize(bar, bar)).boundedTo(room));
}

void LessonWindow::SetOutlines(bool on) {
    if (outlines_->isChecked() != on) outlines_->setChecked(on);
    view_->SetOutlines(on);
}

void LessonWindow::SetArrivalShown(bool on) {
    if (arrival_->isChecked() != on) arrival_->setChecked(on);
    view_->SetArrivalShown(on);
    ShowArrival(arrivalShownFor_);
}

// The arrival map of the mode shown, made when it is first wanted for that mode.
void LessonWindow::ShowArrival(int mode) {
    arrivalShownFor_ = mode;
    if (arrival_->isChecked() && mode != arrivalMode_) {
        const PixelImage& base = player_.Base();
        const std::vector<std::uint8_t> layer = ArrivalLayer(mode, base.Width, base.Height);
        arrivalLayer_ =
            QImage(layer.data(), base.Width, base.Height, qsizetype(base.Width) * 4, QImage::Format_RGBA8888)
                .convertToFormat(QImage::Format_ARGB32);
        view_->SetArrival(arrivalLayer_);
        presentation_->View()->SetArrival(arrivalLayer_);
        arrivalMode_ = mode;
    }
}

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

void LessonWindow::Show() {
    const LessonRun& run = player_.Run();
    canvas_ = ToImage(run.CanvasAt(player_.Position()));
    view_->SetCanvas(canvas_);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setRange(0, run.LastTick());
        slider_->setValue(player_.Position().Tick);
    }
    LessonView view = ViewAt(run, player_.Position());
    // The slider's own count; the title below says what the tick is.
    tickLabel_->setText(Text(view.Count));
    if (presentation_->isVisible()) ShowPresentation(view);
    // The current tick's rectangles, and those of the earlier ticks of the
    // same traversal, faint.
    view_->SetRects(std::move(view.Current), std::move(view.Earlier));
    ShowArrival(view.Mode);
    ShowNumbers(view);
    ShowRects(view.Rows);
    emit PositionChanged();
}

void LessonWindow::ShowNumbers(const LessonView& view) {
    ShowText(mark_, view.Mark);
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

std::optional<QString> LessonWindow::TakePictures(const QStringList& paths) {
    if (const auto problem = PictureCountProblem(std::size_t(paths.size()))) return Text(*problem);
    RgbaPicture pictures[2];
    const PictureFacts facts[2] = {ReadPictureFile(paths[0], pictures[0]), ReadPictureFile(paths[1], pictures[1])};
    if (const auto problem = PicturesProblem(facts[0], facts[1])) return Text(*problem);
    const auto pixels = [](const RgbaPicture& decoded) {
        const RgbaPicture picture = PictureForLesson(decoded);
        return ToPixels(QImage(picture.Bytes.data(), picture.Width, picture.Height, qsizetype(picture.Width) * 4,
                               QImage::Format_RGBA8888));
    };
    player_.SetPictures(pixels(pictures[0]), pixels(pictures[1]));
    arrivalMode_ = -1;
    canvas_ = QImage();
    Sync();
    Arrange(scale_, tableBelow_);
    if (isVisible() && screen()) {
        FitTo(screen()->availableGeometry().size() - (frameGeometry().size() - geometry().size()));
    }
    return std::nullopt;
}

void LessonWindow::AskForPictures() {
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, Text(lesson::OwnPicturesHint), QString(), Text(lesson::PictureFilter));
    if (!paths.isEmpty()) ShowProblem(TakePictures(paths));
}

void LessonWindow::ShowProblem(const std::optional<QString>& problem) {
    if (problem) QMessageBox::warning(this, Text(lesson::WindowTitle), *problem);
}

void LessonWindow::ShowRects(const std::vector<LessonRow>& rows) {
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

// The lesson window's widgets, made once: the canvas, the ways, the
// transport, the numbers, the table and their names for screen readers.
#include "LessonWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string_view>

#include "Arrival.h"
#include "CanvasView.h"
#include "Layout.h"
#include "LessonLook.h"
#include "LessonParts.h"
#include "LessonTexts.h"
#include "PresentationView.h"

namespace tovalesk {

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
    // The list's value, which a screen reader does not say of a closed
    // list: said as its description, and again whenever it changes.
    speed_->setAccessibleDescription(speed_->currentText());
    connect(speed_, &QComboBox::currentIndexChanged, this, &LessonWindow::SetSpeed);

    auto* transport = new QHBoxLayout;
    play_ = AddTransport(transport, this, [this](LessonCommand command) {
        player_.Do(command);
        Sync();
    });
    slider_ = new TickSlider(this);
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
    // The verdict on a pupil's program, under the canvas, edged in the
    // pupil's colour; there only while a check is loaded.
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    verdict_->setStyleSheet(QStringLiteral("QLabel { border-width: 0 0 0 6px; border-style: solid; border-color: %1; "
                                           "padding: 2px 6px; background: white; color: black; }")
                                .arg(QColor(PupilColour.Red, PupilColour.Green, PupilColour.Blue).name()));
    verdict_->hide();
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
    checkSolution_ = new QPushButton(Text(lesson::CheckSolution), this);
    checkSolution_->setToolTip(Text(lesson::CheckSolutionHint));
    checkSolution_->setAccessibleDescription(Text(lesson::CheckSolutionHint));
    checkSolution_->setObjectName(QStringLiteral("CheckSolution"));
    connect(checkSolution_, &QPushButton::clicked, this, &LessonWindow::AskForSolution);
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
    stage->addWidget(verdict_);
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
    side->addWidget(checkSolution_, 0, Qt::AlignLeft);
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

}  // namespace tovalesk

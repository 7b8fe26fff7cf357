// The lesson window.
#include "LessonWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

#include "Arrival.h"
#include "CanvasView.h"
#include "Layout.h"
#include "LessonTexts.h"
#include "LessonView.h"
#include "Photographs.h"

namespace tovalesk {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text); }

// The arrival map of a mode as a layer: reached pixels in their tick's
// colour, the rest transparent.
QImage ArrivalLayer(int mode) {
    const PixelImage& base = BasePicture();
    const ArrivalTimes arrival = ArrivalTicks(mode, base.Width, base.Height);
    QImage layer(base.Width, base.Height, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    for (int y = 0; y < base.Height; ++y) {
        for (int x = 0; x < base.Width; ++x) {
            const int tick = arrival.At(x, y);
            if (tick == 0) continue;
            const Rgb colour = ArrivalColour(tick, arrival.LastTick);
            layer.setPixel(x, y, qRgb(colour.Red, colour.Green, colour.Blue));
        }
    }
    return layer;
}

QToolButton* TransportButton(QStyle::StandardPixmap icon, std::string_view name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(28, 28));
    button->setToolTip(Text(name));
    button->setAccessibleName(Text(name));
    return button;
}

}  // namespace

LessonWindow::LessonWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(Text(lesson::WindowTitle));
    connect(&timer_, &StepTimer::Tick, this, [this] {
        if (position_ == run_->Last()) {
            TogglePlay();
            return;
        }
        GoTo(run_->Next(position_));
    });
    BuildInterface();
    SetSpeed(lesson::DefaultSpeed);
    SetSchedule({});
}

LessonWindow::~LessonWindow() = default;

void LessonWindow::BuildInterface() {
    view_ = new CanvasView(this);
    view_->setAccessibleName(Text(lesson::Canvas));

    auto* modeBox = new QGroupBox(Text(lesson::ModeGroup), this);
    auto* modeLayout = new QVBoxLayout(modeBox);
    modeLayout->setSpacing(2);  // eleven rows, kept low for a projector's screen
    modes_ = new QButtonGroup(this);
    for (int mode = 0; mode < ModeCount; ++mode) {
        auto* button = new QRadioButton(Text(OptionCaption(mode)), modeBox);
        modes_->addButton(button, mode);
        modeLayout->addWidget(button);
    }
    connect(modes_, &QButtonGroup::idClicked, this, [this](int mode) {
        ChooseMode(mode);
        if (!Playing()) TogglePlay();
    });
    // A screen reader's toggle action checks a mode without a click: it
    // loads the mode as a click does. (The window's own checking is not one.)
    connect(modes_, &QButtonGroup::idToggled, this, [this](int mode, bool checked) {
        if (!checked || checkingMode_ || (run_ && !run_->Steps().empty() && run_->Steps().front().Button == mode)) {
            return;
        }
        ChooseMode(mode);
        if (!Playing()) TogglePlay();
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
    connect(speed_, &QComboBox::currentIndexChanged, this, &LessonWindow::SetSpeed);

    auto* first = TransportButton(QStyle::SP_MediaSkipBackward, lesson::FirstTick, this);
    auto* back = TransportButton(QStyle::SP_MediaSeekBackward, lesson::PreviousTick, this);
    play_ = TransportButton(QStyle::SP_MediaPlay, lesson::PlayName, this);
    auto* forward = TransportButton(QStyle::SP_MediaSeekForward, lesson::NextTick, this);
    auto* last = TransportButton(QStyle::SP_MediaSkipForward, lesson::LastTick, this);
    connect(first, &QToolButton::clicked, this, &LessonWindow::GoToFirst);
    connect(back, &QToolButton::clicked, this, &LessonWindow::StepBack);
    connect(play_, &QToolButton::clicked, this, &LessonWindow::TogglePlay);
    connect(forward, &QToolButton::clicked, this, &LessonWindow::StepForward);
    connect(last, &QToolButton::clicked, this, &LessonWindow::GoToLast);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setAccessibleName(Text(lesson::TickSlider));
    slider_->setObjectName(QStringLiteral("Slider"));
    slider_->setPageStep(5);
    connect(slider_, &QSlider::valueChanged, this, [this](int tick) {
        if (tick != position_.Tick) GoTo({tick, false});
    });
    tickLabel_ = new QLabel(this);
    tickLabel_->setMinimumWidth(fontMetrics().horizontalAdvance(Text(lesson::TickOf).arg(888).arg(888)) + 8);
    auto* transport = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(first), static_cast<QWidget*>(back), static_cast<QWidget*>(play_),
                            static_cast<QWidget*>(forward), static_cast<QWidget*>(last)}) {
        transport->addWidget(widget);
    }
    transport->addWidget(slider_, 1);
    transport->addWidget(tickLabel_);

    // The finishing tick and the restored picture are marked above the numbers.
    mark_ = new QLabel(this);
    mark_->setStyleSheet(QStringLiteral("QLabel { background: #ffe000; color: black; padding: 3px 6px; }"));
    mark_->setWordWrap(true);
    title_ = new QLabel(this);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    title_->setFont(titleFont);
    before_ = new QLabel(this);
    test_ = new QLabel(this);
    after_ = new QLabel(this);
    mark_->setObjectName(QStringLiteral("Mark"));
    title_->setObjectName(QStringLiteral("Title"));
    before_->setObjectName(QStringLiteral("Before"));
    test_->setObjectName(QStringLiteral("Test"));
    after_->setObjectName(QStringLiteral("After"));
    for (QLabel* label : {title_, before_, test_, after_, mark_}) {
        label->setWordWrap(true);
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
    rects_->setSelectionMode(QAbstractItemView::NoSelection);
    rects_->setFocusPolicy(Qt::NoFocus);
    rects_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rects_->horizontalHeader()->setStretchLastSection(false);
    rects_->setAccessibleName(Text(lesson::RectTable));
    rects_->setObjectName(QStringLiteral("Rects"));
    rects_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rects_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for four rows, a tick's most, and for every column at its
    // header's width, which the numbers under it do not pass.
    const int rowHeight = rects_->verticalHeader()->defaultSectionSize();
    rects_->setFixedHeight(rects_->horizontalHeader()->sizeHint().height() + 4 * rowHeight + 2 * rects_->frameWidth());
    // The widest row a tick can have, measured once and taken away again.
    rects_->setRowCount(1);
    const QString width = QString::number(DesignPictureSize().Width);
    const QString height = QString::number(DesignPictureSize().Height);
    const QStringList widest{QStringLiteral("4"),
                             QStringLiteral("-1567,5"),
                             QStringLiteral("-1567,5"),
                             Text(lesson::FullExtent),
                             Text(lesson::FullExtent),
                             width,
                             height,
                             width,
                             height};
    for (int column = 0; column < widest.size(); ++column)
        rects_->setItem(0, column, new QTableWidgetItem(widest[column]));
    rects_->resizeColumnsToContents();
    rects_->setMinimumWidth(rects_->horizontalHeader()->length() + 2 * rects_->frameWidth());
    rects_->setRowCount(0);

    auto* side = new QVBoxLayout;
    side->addWidget(modeBox);
    side->addWidget(outlines_);
    side->addWidget(arrival_);
    side->addWidget(speedLabel);
    side->addWidget(speed_);
    side->addWidget(rects_);
    side->addStretch(1);

    // The modes, the layers and the rectangles beside the canvas and the
    // numbers, so that the window stays low enough for a projector's screen.
    auto* grid = new QGridLayout(this);
    grid->addWidget(view_, 0, 0);
    grid->addLayout(transport, 1, 0);
    grid->addWidget(mark_, 2, 0);
    grid->addWidget(title_, 3, 0);
    grid->addWidget(before_, 4, 0);
    grid->addWidget(test_, 5, 0);
    grid->addWidget(after_, 6, 0);
    grid->addLayout(side, 0, 1, 7, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);

    // The keys of the transport: bare where the focused control has no use
    // for them (the canvas, the numbers), and with Ctrl wherever the focus
    // is, as the buttons' tooltips say. Space on a mode or a check box, and
    // the arrows on a mode or the slider, stay theirs.
    const auto key = [this](const QKeySequence& sequence, void (LessonWindow::*action)()) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Space), &LessonWindow::TogglePlay);
    key(QKeySequence(Qt::CTRL | Qt::Key_Right), &LessonWindow::StepForward);
    key(QKeySequence(Qt::CTRL | Qt::Key_Left), &LessonWindow::StepBack);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &LessonWindow::GoToFirst);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &LessonWindow::GoToLast);
    // Return and Enter choose a focused mode and toggle a focused check box,
    // as Space does.
    for (QAbstractButton* button : modes_->buttons()) button->installEventFilter(this);
    outlines_->installEventFilter(this);
    arrival_->installEventFilter(this);
    // The canvas takes the focus, so that the bare keys reach the transport.
    view_->setFocusPolicy(Qt::StrongFocus);
}

bool LessonWindow::eventFilter(QObject* watched, QEvent* event) {
    if (const auto* key = event->type() == QEvent::KeyPress ? dynamic_cast<QKeyEvent*>(event) : nullptr) {
        const int pressed = key->key();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && (pressed == Qt::Key_Return || pressed == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LessonWindow::keyPressEvent(QKeyEvent* event) {
    // What reaches the window no focused control has used.
    switch (event->key()) {
        case Qt::Key_Space: TogglePlay(); break;
        case Qt::Key_Right: StepForward(); break;
        case Qt::Key_Left: StepBack(); break;
        case Qt::Key_Home: GoToFirst(); break;
        case Qt::Key_End: GoToLast(); break;
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void LessonWindow::ChooseMode(int mode) { SetSchedule(RunOfMode(mode)); }

void LessonWindow::SetSchedule(const std::vector<Step>& steps) {
    timer_.SetEnabled(false);
    run_ = std::make_unique<LessonRun>(steps, BasePicture(), SecondPicture());
    if (!steps.empty() && steps.front().What == Step::Kind::Click) {
        if (QAbstractButton* button = modes_->button(steps.front().Button)) {
            checkingMode_ = true;
            button->setChecked(true);
            checkingMode_ = false;
            // The focus goes with the chosen mode, where a screen reader looks.
            if (!modes_->checkedButton() || !modes_->checkedButton()->hasFocus()) button->setFocus();
        }
    }
    const QSignalBlocker blocker(slider_);
    slider_->setRange(0, run_->LastTick());
    position_ = {};
    Show();
}

void LessonWindow::GoTo(LessonPosition position) {
    position.Tick = std::clamp(position.Tick, 0, run_->LastTick());
    position.Restored = position.Restored && position.Tick > 0 && run_->Record(position.Tick).Reset;
    if (position == position_ && !canvas_.isNull()) return;
    position_ = position;
    Show();
}

void LessonWindow::SetScale(int scale) {
    view_->SetPreferredScale(scale);
    // Exactly the room the layout asks for: the canvas then fits at this
    // factor and no larger one. (adjustSize would cap it at part of the screen.)
    layout()->activate();
    resize(sizeHint());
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
        view_->SetArrival(ArrivalLayer(mode));
        arrivalMode_ = mode;
    }
}

void LessonWindow::SetSpeed(int index) {
    index = std::clamp(index, 0, int(std::size(lesson::SpeedFactors)) - 1);
    if (speed_->currentIndex() != index) speed_->setCurrentIndex(index);
    timer_.SetInterval(StepIntervalMs * lesson::SpeedFactors[index]);
}

void LessonWindow::StepForward() { GoTo(run_->Next(position_)); }
void LessonWindow::StepBack() { GoTo(run_->Previous(position_)); }
void LessonWindow::GoToFirst() { GoTo({}); }
void LessonWindow::GoToLast() { GoTo(run_->Last()); }

void LessonWindow::TogglePlay() {
    if (timer_.Enabled()) {
        timer_.SetEnabled(false);
    } else {
        // Playing from the end starts again from the beginning.
        if (position_ == run_->Last()) GoTo({});
        if (run_->LastTick() > 0) timer_.SetEnabled(true);
    }
    const bool playing = timer_.Enabled();
    play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    play_->setToolTip(Text(playing ? lesson::Pause : lesson::Play));
}

void LessonWindow::Show() {
    const PixelImage canvas = run_->CanvasAt(position_);
    canvas_ = ToImage(canvas);
    view_->SetCanvas(canvas_);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(position_.Tick);
    }
    LessonView view = ViewAt(*run_, position_);
    // The slider's own count; the title below says what the tick is.
    tickLabel_->setText(Text(view.Count));
    // The current tick's rectangles, and those of the earlier ticks of the
    // same traversal, faint.
    view_->SetRects(std::move(view.Current), std::move(view.Earlier));
    ShowArrival(view.Mode);
    ShowNumbers(view);
    ShowRects(view.Rows);
    emit PositionChanged();
}

void LessonWindow::ShowNumbers(const LessonView& view) {
    mark_->setText(Text(view.Mark));
    title_->setText(Text(view.Title));
    before_->setText(Text(view.Before));
    test_->setText(Text(view.Test));
    after_->setText(Text(view.After));
    mark_->setVisible(!view.Mark.empty());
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

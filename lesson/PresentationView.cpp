// The lesson for the back row.
#include "PresentationView.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "CanvasView.h"
#include "DesignFont.h"
#include "LessonLook.h"
#include "LessonParts.h"
#include "LessonTexts.h"

namespace tovalesk {
namespace {

// The room around and between the parts.
constexpr int Gap = 24;

}  // namespace

// Qt::Window makes this a top-level window of its own even when it has a parent. The constructor
// only builds the parts; their sizes and fonts mean nothing until FitTo has run Arrange.
PresentationView::PresentationView(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(Text(lesson::WindowTitle));
    view_ = new CanvasView(this);
    view_->setAccessibleName(Text(lesson::Canvas));
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->SetLargestScale(LargestPresentationScale);

    // The transport, as little of it as a teacher needs in front of a class.
    auto* transport = new QHBoxLayout;
    // Every transport button is passed on as the Command signal; the returned play button is the
    // one SetPlaying later redraws.
    play_ = AddTransport(transport, this, [this](LessonCommand command) { emit Command(command); });
    auto* leave = new QToolButton(this);
    leave->setText(Text(lesson::LeaveFullScreen));
    leave->setAccessibleName(Text(lesson::LeaveFullScreen));
    // Leaving is asked of the lesson as a command rather than closing this window, so Closed comes
    // only from closeEvent.
    connect(leave, &QToolButton::clicked, this, [this] { emit Command(LessonCommand::LeavePresentation); });
    transport->addSpacing(Gap);
    transport->addWidget(leave);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("PresentationCount"));
    transport->addSpacing(Gap);
    transport->addWidget(count_);
    transport->addStretch(1);

    stage_ = new QWidget(this);
    auto* stage = new QVBoxLayout(stage_);
    stage->setContentsMargins(0, 0, 0, 0);
    stage->setSpacing(Gap / 3);
    stage->addWidget(view_, 0, Qt::AlignHCenter);
    stage->addLayout(transport);

    words_ = new QWidget(this);
    auto* words = new QVBoxLayout(words_);
    words->setContentsMargins(0, 0, 0, 0);
    words->setSpacing(0);
    title_ = new QLabel(words_);
    before_ = new QLabel(words_);
    test_ = new QLabel(words_);
    after_ = new QLabel(words_);
    title_->setObjectName(QStringLiteral("PresentationTitle"));
    before_->setObjectName(QStringLiteral("PresentationBefore"));
    test_->setObjectName(QStringLiteral("PresentationTest"));
    after_->setObjectName(QStringLiteral("PresentationAfter"));
    // Each label wraps and sits top-left; Arrange's FixLines later gives each one its width and
    // number of lines.
    for (QLabel* label : {title_, before_, test_, after_}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        words->addWidget(label);
    }
    words->addStretch(1);

    // Everything in the middle of the screen.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Gap, Gap, Gap, Gap);
    auto* columns = new QHBoxLayout;
    // Stretches above, below and on both sides keep the grid in the middle of whatever screen the
    // window fills.
    outer->addStretch(1);
    outer->addLayout(columns);
    outer->addStretch(1);
    grid_ = new QGridLayout;
    grid_->setSpacing(Gap);
    columns->addStretch(1);
    columns->addLayout(grid_);
    columns->addStretch(1);
    grid_->addWidget(stage_, 0, 0, Qt::AlignTop);
    // The words start beside the stage; Arrange moves them below it when asked.
    grid_->addWidget(words_, 0, 1, Qt::AlignTop);
}

void PresentationView::ShowWords(const LessonShown& view) {
    ShowText(count_, view.Count);
    ShowText(title_, view.Title);
    ShowText(before_, view.Before);
    ShowText(test_, view.Test);
    ShowText(after_, view.After);
}

void PresentationView::SetPlaying(bool playing) { ShowPlaying(play_, playing); }

// Sizes in the screen's own pixels, whatever Qt's scale factor.
void PresentationView::Arrange(int scale, bool wordsBelow, const QSize& screen, const QSize& picture) {
    ensurePolished();
    scale_ = scale;
    wordsBelow_ = wordsBelow;
    // Sizes are worked out in device pixels and divided back by the ratio, which is at least 1. At
    // a ratio of 2 on a 1080-high screen, the text size comes from PresentationTextPixels(2160) /
    // 2, and is never below 1.
    const double ratio = std::max(1.0, devicePixelRatioF());
    const int pixels =
        std::max(1, int(std::lround(PresentationTextPixels(int(std::lround(screen.height() * ratio))) / ratio)));
    QFont font = DesignFont();
    font.setPixelSize(pixels);
    setFont(font);
    QFont bold = font;
    bold.setBold(true);
    title_->setFont(bold);
    QFont number = bold;
    // The outline numbers follow the canvas factor rather than the screen, worked out through the
    // same device-pixel round trip.
    number.setPixelSize(std::max(1, int(std::lround(OutlineNumberPixels(int(std::lround(scale * ratio))) / ratio))));
    view_->setFont(number);
    view_->SetPreferredScale(scale);
    // A 320 by 240 picture at factor 3 gives a fixed 960 by 720 canvas.
    view_->setFixedSize(picture * scale);
    for (QToolButton* button : findChildren<QToolButton*>()) button->setIconSize(QSize(pixels, pixels));

    // Beside the picture the words take the rest of the width, never less
    // than a column of a readable width, in more lines; below it, the
    // screen's width less its margins, in the lesson's lines.
    const int canvasWidth = picture.width() * scale;
    // Beside the picture, 3 * Gap covers the two outer margins and the grid's spacing. On a
    // 1920-wide screen with a 960-wide canvas that is 1920 - 960 - 72 = 888, unless a column of
    // PresentationColumnEms is wider. Below the picture it is 1920 - 48 = 1872.
    const int width = wordsBelow ? std::max(canvasWidth, screen.width() - 2 * Gap)
                                 : std::max(PresentationColumnEms * pixels, screen.width() - canvasWidth - 3 * Gap);
    // The order is title, before, test and after: 2, 4, 4 and 2 lines beside the picture, or 1, 2,
    // 2 and 1 below it.
    const int lines[4] = {wordsBelow ? 1 : 2, wordsBelow ? 2 : 4, wordsBelow ? 2 : 4, wordsBelow ? 1 : 2};
    QLabel* const labels[4] = {title_, before_, test_, after_};
    for (int i = 0; i < 4; ++i) FixLines(labels[i], width, lines[i]);
    // Each part asks for its new size now, not once events run.
    for (QWidget* part : {stage_, words_}) {
        part->layout()->invalidate();
        part->layout()->activate();
        part->updateGeometry();
    }
    // The words are taken out of their cell before they are placed in the new one, so the grid
    // never holds them twice.
    grid_->removeWidget(words_);
    grid_->addWidget(words_, wordsBelow ? 1 : 0, wordsBelow ? 0 : 1, Qt::AlignTop | Qt::AlignLeft);
    grid_->invalidate();
    // The layout is activated at once so that the sizeHint read next by FitTo already reflects
    // this arrangement.
    layout()->activate();
}

QSize PresentationView::sizeHint() const {
    // The hint is the grid's own hint plus the outer margins; the centring stretches add nothing
    // to it.
    const QMargins margins = layout()->contentsMargins();
    return grid_->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void PresentationView::FitTo(const QSize& screen, const QSize& picture) {
    // The fits are tried in the order given, and the first whose hint fits the screen on both
    // sides is kept.
    const std::vector<LessonFit> fits = PresentationFitsToTry();
    for (const LessonFit& fit : fits) {
        Arrange(fit.Scale, fit.TableBelow, screen, picture);
        const QSize wanted = sizeHint();
        if (wanted.width() <= screen.width() && wanted.height() <= screen.height()) return;
    }
    // When no fit is small enough, the last one is arranged anyway, and the window asks for more
    // than the screen.
    Arrange(fits.back().Scale, fits.back().TableBelow, screen, picture);
}

void PresentationView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit Closed();
}

}  // namespace tovalesk

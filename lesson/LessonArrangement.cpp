// Where the lesson window's parts go, and how large: the factor and the
// table's place that fit the screen, the words' sizes for the room.
#include "LessonWindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <string_view>

#include "CanvasView.h"
#include "DesignFont.h"
#include "Layout.h"
#include "LessonLook.h"
#include "LessonParts.h"
#include "LessonTexts.h"
#include "PresentationView.h"

namespace tovalesk {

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
          static_cast<QWidget*>(after_), static_cast<QWidget*>(mark_), static_cast<QWidget*>(verdict_)}) {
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
    verdict_->setFixedWidth(width);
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

}  // namespace tovalesk

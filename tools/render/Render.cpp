// The companion's pictures, all made by the engine painting real pixels.
#include "Render.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "Arrival.h"
#include "DesignFont.h"
#include "Layout.h"
#include "Messages.h"
#include "Modes.h"
#include "Twips.h"

namespace tovalesk {
namespace {

// The extent of a traversal over the photographs, as the window has it.
TraversalState IdleState() { return IdleTraversalState(SecondPicture().Width, SecondPicture().Height); }

// Converts the mode's option-button caption from UTF-8, so the legend and the contact sheet label
// each mode the way its button does.
QString Caption(int mode) { return QString::fromUtf8(OptionCaption(mode)); }

}  // namespace

// Paints on a canvas over the base and second pictures, starting from the idle state. The callback
// keeps the canvas only when a tick ran, so ticks played while the timer is off add no frame.
std::vector<PixelImage> CanvasAfterEachTick(const std::vector<Step>& steps) {
    PixelCanvas canvas(BasePicture(), SecondPicture());
    TraversalState state = IdleState();
    Playback playback(state, &canvas);
    std::vector<PixelImage> canvases;
    playback.Play(steps, [&](bool ran) {
        if (ran) canvases.push_back(canvas.Canvas());
    });
    return canvases;
}

// Has the same setup as CanvasAfterEachTick but ignores every tick's outcome and returns the
// canvas as the steps leave it.
PixelImage CanvasAfter(const std::vector<Step>& steps) {
    PixelCanvas canvas(BasePicture(), SecondPicture());
    TraversalState state = IdleState();
    Playback playback(state, &canvas);
    playback.Play(steps, [](bool) {});
    return canvas.Canvas();
}

// Plays without a canvas, only to count the ticks that ran in the mode's run from the idle state.
int TicksOfRun(int mode) {
    TraversalState state = IdleState();
    Playback playback(state);
    int ticks = 0;
    playback.Play(RunOfMode(mode), [&](bool ran) { ticks += ran ? 1 : 0; });
    return ticks;
}

// The image is the picture, a gap, the legend bar, then 24 rows that hold the 22-pixel label line.
QImage ArrivalMap(int mode) {
    const PixelImage& base = BasePicture();
    const ArrivalTimes arrival = ArrivalTicks(mode, base.Width, base.Height);
    const int lastTick = arrival.LastTick;
    const auto colour = [lastTick](int tick) {
        const Rgb rgb = ArrivalColour(tick, lastTick);
        return qRgb(rgb.Red, rgb.Green, rgb.Blue);
    };
    const int legendTop = base.Height + ArrivalLegendGap;
    QImage map(base.Width, legendTop + ArrivalLegendHeight + 24, QImage::Format_RGB32);
    map.fill(Qt::white);
    // The map itself is the lesson's layer, on white where nothing arrives.
    const std::vector<std::uint8_t> layer = ArrivalLayer(mode, base.Width, base.Height);
    // The QImage wraps the layer's bytes in place, so the layer must outlive this temporary
    // painter, which ends with the statement. RGBA pixels are blended over the white fill, so
    // transparent ones stay white.
    QPainter(&map).drawImage(
        0, 0, QImage(layer.data(), base.Width, base.Height, qsizetype(base.Width) * 4, QImage::Format_RGBA8888));
    // Maps legend column x onto ticks 1 to lastTick. With lastTick 101, x 0 gives tick 1, x 125
    // gives 1 + round(50.2) = 51, and x 249 gives 101.
    for (int x = 0; x < ArrivalLegendWidth; ++x) {
        const int tick = 1 + int(std::lround(double(x) / (ArrivalLegendWidth - 1) * (lastTick - 1)));
        for (int y = 0; y < ArrivalLegendHeight; ++y) map.setPixel(ArrivalLegendLeft + x, legendTop + y, colour(tick));
    }
    QPainter painter(&map);
    painter.setFont(DesignFont());
    painter.setPen(Qt::black);
    const QRect labels(ArrivalLegendLeft, legendTop + ArrivalLegendHeight, ArrivalLegendWidth, 22);
    // The three labels share one rectangle: the first tick at the left, the caption in the middle,
    // the last tick at the right.
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1"));
    painter.drawText(labels, Qt::AlignHCenter | Qt::AlignVCenter,
                     Caption(mode) + QString::fromUtf8(ArrivalLegendSuffix));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, QString::number(lastTick));
    return map;
}

QImage ContactSheet(double fraction) {
    constexpr int Columns = 4;
    constexpr int Margin = 10;
    constexpr int CaptionHeight = 24;
    constexpr int TitleHeight = 30;
    const PixelImage& base = BasePicture();
    const int cellWidth = base.Width + Margin;
    const int cellHeight = base.Height + CaptionHeight + Margin;
    // Rounds up, so a part-filled last row still gets a cell height; 11 modes in 4 columns make 3
    // rows.
    const int rows = (ModeCount + Columns - 1) / Columns;
    QImage sheet(Margin + Columns * cellWidth, TitleHeight + Margin + rows * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(LightBlue.Red, LightBlue.Green, LightBlue.Blue));
    QPainter painter(&sheet);
    painter.setFont(DesignFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, sheet.width(), TitleHeight + Margin), Qt::AlignCenter,
                     QString::fromUtf8(ControlNamed("Label1").Text) +
                         QString::fromUtf8(ContactSheetTitleSuffix).arg(int(std::lround(fraction * 100))));
    for (int mode = 0; mode < ModeCount; ++mode) {
        const int ticks = TicksOfRun(mode);
        // Ticks in proportion to each mode's own run length. With 37 ticks and fraction 0.5,
        // lround(18.5) gives 19; the clamp keeps fractions outside 0 to 1 within the run.
        const long tick = std::clamp(long(std::lround(fraction * ticks)), 0L, long(ticks));
        std::vector<Step> steps{Step{Step::Kind::Click, mode, 0}};
        // At tick 0 only the click is played, so the cell shows the canvas before any tick.
        if (tick > 0) steps.push_back(Step{Step::Kind::Tick, 0, tick});
        const PixelImage shown = CanvasAfter(steps);
        // Fills the cells row by row: mode 5 sits in column 1 of row 1.
        const QPoint corner(Margin + (mode % Columns) * cellWidth,
                            TitleHeight + Margin + (mode / Columns) * cellHeight);
        painter.drawImage(corner, ToImage(shown));
        painter.drawText(QRect(corner.x(), corner.y() + base.Height, base.Width, CaptionHeight), Qt::AlignCenter,
                         Caption(mode));
    }
    return sheet;
}

}  // namespace tovalesk

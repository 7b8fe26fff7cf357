// The companion's pictures, all made by the engine painting real pixels.
#include "Render.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "DesignFont.h"
#include "Layout.h"
#include "Messages.h"
#include "Modes.h"
#include "Twips.h"

namespace tovalesk {
namespace {

PixelImage Decode(const QString& path) {
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    PixelImage picture{image.width(), image.height(), {}};
    picture.Pixels.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        picture.Pixels.insert(picture.Pixels.end(), row, row + image.width());
    }
    return picture;
}

// The extent of a traversal over the photographs, as the window has it.
TraversalState IdleState() { return IdleTraversalState(SecondPicture().Width, SecondPicture().Height); }

std::vector<Step> RunOf(int mode) { return {Step{Step::Kind::Click, mode, 0}, Step{Step::Kind::Run, 0, 0}}; }

QString Caption(int mode) { return QString::fromUtf8(OptionCaption(mode)); }

}  // namespace

// Each photograph is decoded once, when first needed.
const PixelImage& BasePicture() {
    static const PixelImage picture = Decode(QStringLiteral(":/tovalesk/base.jpg"));
    return picture;
}

const PixelImage& SecondPicture() {
    static const PixelImage picture = Decode(QStringLiteral(":/tovalesk/second.jpg"));
    return picture;
}

QImage ToImage(const PixelImage& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y) {
        std::copy_n(picture.Pixels.begin() + std::ptrdiff_t(y) * picture.Width, picture.Width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return image;
}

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

PixelImage CanvasAfter(const std::vector<Step>& steps) {
    PixelCanvas canvas(BasePicture(), SecondPicture());
    TraversalState state = IdleState();
    Playback playback(state, &canvas);
    playback.Play(steps, [](bool) {});
    return canvas.Canvas();
}

int TicksOfRun(int mode) {
    TraversalState state = IdleState();
    Playback playback(state);
    int ticks = 0;
    playback.Play(RunOf(mode), [&](bool ran) { ticks += ran ? 1 : 0; });
    return ticks;
}

std::vector<int> ArrivalTicks(int mode, int* lastTick) {
    const PixelImage& base = BasePicture();
    std::vector<int> arrival(base.Pixels.size(), 0);
    TraversalState state = IdleState();
    Playback playback(state);
    // The tick being played, counted from 1; a rectangle is painted during it.
    int tick = 1;
    playback.OnPaint = [&](const RevealRect& rect) {
        const PixelRect area = RevealRectToPixels(rect, base.Width, base.Height);
        for (int y = area.Y; y < area.Y + area.Height; ++y) {
            for (int x = area.X; x < area.X + area.Width; ++x) {
                int& first = arrival[std::size_t(y) * std::size_t(base.Width) + std::size_t(x)];
                if (first == 0) first = tick;
            }
        }
    };
    playback.Play(RunOf(mode), [&](bool ran) { tick += ran ? 1 : 0; });
    --tick;
    if (lastTick) *lastTick = tick;
    return arrival;
}

QRgb ArrivalColour(int tick, int lastTick) {
    // From deep violet through teal to yellow: light and hue both say how late.
    static constexpr std::array<std::array<int, 3>, 5> Stops{{
        {68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}}};
    const double t = lastTick > 1 ? double(tick - 1) / double(lastTick - 1) : 0.0;
    const double scaled = std::clamp(t, 0.0, 1.0) * double(Stops.size() - 1);
    const auto low = std::min(std::size_t(scaled), Stops.size() - 2);
    const double part = scaled - double(low);
    std::array<int, 3> colour{};
    for (std::size_t c = 0; c < 3; ++c) {
        colour[c] = int(std::lround(Stops[low][c] + (Stops[low + 1][c] - Stops[low][c]) * part));
    }
    return qRgb(colour[0], colour[1], colour[2]);
}

QImage ArrivalMap(int mode) {
    int lastTick = 0;
    const std::vector<int> arrival = ArrivalTicks(mode, &lastTick);
    const PixelImage& base = BasePicture();
    QImage map(base.Width, ArrivalLegendTop + ArrivalLegendHeight + 24, QImage::Format_RGB32);
    map.fill(Qt::white);
    for (int y = 0; y < base.Height; ++y) {
        for (int x = 0; x < base.Width; ++x) {
            const int tick = arrival[std::size_t(y) * std::size_t(base.Width) + std::size_t(x)];
            map.setPixel(x, y, tick > 0 ? ArrivalColour(tick, lastTick) : qRgb(255, 255, 255));
        }
    }
    for (int x = 0; x < ArrivalLegendWidth; ++x) {
        const int tick = 1 + int(std::lround(double(x) / (ArrivalLegendWidth - 1) * (lastTick - 1)));
        for (int y = 0; y < ArrivalLegendHeight; ++y) {
            map.setPixel(ArrivalLegendLeft + x, ArrivalLegendTop + y, ArrivalColour(tick, lastTick));
        }
    }
    QPainter painter(&map);
    painter.setFont(DesignFont());
    painter.setPen(Qt::black);
    const QRect labels(ArrivalLegendLeft, ArrivalLegendTop + ArrivalLegendHeight, ArrivalLegendWidth, 22);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("1"));
    painter.drawText(labels, Qt::AlignHCenter | Qt::AlignVCenter, Caption(mode) + QString::fromUtf8(ArrivalLegendSuffix));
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
        const long tick = std::clamp(long(std::lround(fraction * ticks)), 0L, long(ticks));
        std::vector<Step> steps{Step{Step::Kind::Click, mode, 0}};
        if (tick > 0) steps.push_back(Step{Step::Kind::Tick, 0, tick});
        const PixelImage shown = CanvasAfter(steps);
        const QPoint corner(Margin + (mode % Columns) * cellWidth, TitleHeight + Margin + (mode / Columns) * cellHeight);
        painter.drawImage(corner, ToImage(shown));
        painter.drawText(QRect(corner.x(), corner.y() + base.Height, base.Width, CaptionHeight), Qt::AlignCenter,
                         Caption(mode));
    }
    return sheet;
}

}  // namespace tovalesk

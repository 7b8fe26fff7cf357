// Borders drawn with solid fills.
#include "Border.h"

#include <qdrawutil.h>
#include <QPaintDevice>
#include <QStyle>
#include <QStyleOption>

namespace tovalesk {
namespace {

// The pixels below are worked out for one device pixel per pixel. A scaled
// painter (a high-density screen) is left to Qt's own drawing.
bool Unscaled(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device && device->devicePixelRatio() == 1.0 && painter.transform().isIdentity();
}

}  // namespace

void FillOutline(QPainter& painter, const QRect& rect, const QColor& color) {
    if (rect.isEmpty()) return;
    if (!Unscaled(painter)) {
        painter.save();
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
        return;
    }
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    painter.fillRect(QRect(x, y, w, 1), color);
    if (h > 1) painter.fillRect(QRect(x, y + h - 1, w, 1), color);
    if (h > 2) {
        painter.fillRect(QRect(x, y + 1, 1, h - 2), color);
        if (w > 1) painter.fillRect(QRect(x + w - 1, y + 1, 1, h - 2), color);
    }
}

void DrawSunkenPanel(QPainter& painter, const QRect& rect, const QPalette& palette, int lineWidth) {
    // A panel no larger than its two borders has lines that cross: Qt's own
    // drawing settles which colour wins there.
    if (lineWidth <= 0 || rect.width() <= 2 * lineWidth || rect.height() <= 2 * lineWidth || !Unscaled(painter)) {
        qDrawShadePanel(&painter, rect, palette, true, lineWidth);
        return;
    }
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const QColor dark = palette.dark().color();
    const QColor light = palette.light().color();
    // Line i of the dark edge runs along the top from the left corner to one
    // pixel short of line i of the light edge, and down the left side to one
    // pixel short of line i of the light bottom. The light lines go on top.
    for (int i = 0; i < lineWidth; ++i) {
        painter.fillRect(QRect(x, y + i, w - 1 - i, 1), dark);
        painter.fillRect(QRect(x + i, y, 1, h - 1 - i), dark);
    }
    for (int i = 0; i < lineWidth; ++i) {
        painter.fillRect(QRect(x + i, y + h - 1 - i, w - i, 1), light);
        painter.fillRect(QRect(x + w - 1 - i, y + i, 1, h - lineWidth - i), light);
    }
}

bool DrawShadedFrameBorder(const QFrame& frame, QPainter& painter) {
    const bool sunkenPanel = frame.frameShape() == QFrame::Panel && frame.frameShadow() == QFrame::Sunken;
    if (!sunkenPanel || frame.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return false;
    // The style draws with the palette that its option carries: the frame's
    // own, in the colour group of the frame's state.
    QStyleOption option;
    option.initFrom(&frame);
    DrawSunkenPanel(painter, frame.frameRect(), option.palette, frame.lineWidth());
    return true;
}

}  // namespace tovalesk

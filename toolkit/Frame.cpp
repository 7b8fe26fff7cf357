// The frame. It draws itself, so that no style has to fetch images for it.
#include "Frame.h"

#include <QPainter>

#include "Border.h"
#include "Layout.h"

namespace tovalesk {

Frame::Frame(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
    setAccessibleName(caption);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The edge runs through the middle of the caption's line.
    const int top = metrics.height() / 2;
    const QRect edge = rect().adjusted(0, top, -1, -1);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    FillOutline(painter, edge, dark);
    FillOutline(painter, edge.adjusted(1, 1, 1, 1), light);
    if (caption_.isEmpty()) return;
    const QRect text(FrameCaptionIndent, 0, metrics.horizontalAdvance(caption_) + 2 * FrameCaptionPadding,
                     metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, caption_);
}

}  // namespace tovalesk

// The lesson's canvas, enlarged and annotated.
#include "CanvasView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cstdint>

#include "Arguments.h"
#include "LessonLook.h"

namespace tovalesk {
namespace {

QColor Colour(const LessonColour& colour) { return {colour.Red, colour.Green, colour.Blue, colour.Alpha}; }

// Each pixel becomes a block of scale x scale pixels of the same colour.
QImage Replicate(const QImage& image, int scale) {
    if (image.isNull()) return {};
    // The result keeps the source's format. The 32-bit row access below relies on four bytes per
    // pixel, which SetCanvas and SetArrival ensure by converting to RGB32 and ARGB32 first.
    QImage out(image.width() * scale, image.height() * scale, image.format());
    for (int y = 0; y < image.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        auto* first = reinterpret_cast<std::uint32_t*>(out.scanLine(y * scale));
        // Builds the first output row of the block: source pixel x fills output columns x·scale to
        // x·scale+scale−1. At scale 3, pixel 2 fills columns 6, 7 and 8.
        for (int x = 0; x < image.width(); ++x) std::fill_n(first + std::ptrdiff_t(x) * scale, scale, source[x]);
        // The block's other scale−1 rows are copies of that first row; at scale 1 this loop does
        // nothing.
        for (int k = 1; k < scale; ++k) {
            std::copy_n(first, out.width(), reinterpret_cast<std::uint32_t*>(out.scanLine(y * scale + k)));
        }
    }
    return out;
}

}  // namespace

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent fills its whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

void CanvasView::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags carrying URLs are accepted; dropEvent then keeps the local files among them.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CanvasView::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    // Emitted even when no URL was a local file, with an empty list.
    emit FilesDropped(paths);
}

void CanvasView::SetCanvas(const QImage& canvas) {
    canvas_ = canvas.convertToFormat(QImage::Format_RGB32);
    // No scale is 0, so this makes the next paint rebuild both enlarged images.
    enlargedAt_ = 0;
    update();
}

void CanvasView::SetArrival(const QImage& arrival) {
    // A null arrival map stays null, and paintEvent then skips that layer.
    arrival_ = arrival.isNull() ? QImage() : arrival.convertToFormat(QImage::Format_ARGB32);
    enlargedAt_ = 0;
    update();
}

void CanvasView::SetRects(std::vector<PixelRect> current, std::vector<PixelRect> earlier,
                          std::vector<PixelRect> pupil) {
    current_ = std::move(current);
    earlier_ = std::move(earlier);
    pupil_ = std::move(pupil);
    update();
}

void CanvasView::SetOutlines(bool on) {
    outlines_ = on;
    update();
}

void CanvasView::SetArrivalShown(bool on) {
    arrivalShown_ = on;
    update();
}

void CanvasView::SetPreferredScale(int scale) {
    // Clamped against the largest scale set at this moment, so SetLargestScale must come first to
    // take effect here.
    preferredScale_ = std::clamp(scale, 1, largestScale_);
    updateGeometry();
}

int CanvasView::Scale() const {
    if (canvas_.isNull()) return 1;
    // Integer division gives the whole factor that fits both ways. A 700 × 500 view and a 209 ×
    // 140 canvas give min(3, 3) = 3. A view smaller than the canvas still gets 1.
    const int fits = std::min(width() / canvas_.width(), height() / canvas_.height());
    return std::clamp(fits, 1, largestScale_);
}

QRect CanvasView::CanvasRect() const {
    const int scale = Scale();
    const QSize size = canvas_.size() * scale;
    // Centred in the view; where the view is smaller than the enlarged canvas, the offsets are
    // negative.
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

// Asks for room at the preferred factor, not at the one Scale() computes from the current size.
QSize CanvasView::sizeHint() const { return canvas_.size() * preferredScale_; }

QSize CanvasView::minimumSizeHint() const { return canvas_.size(); }

QRect CanvasView::Enlarged(const PixelRect& rect) const {
    const int scale = Scale();
    const QPoint origin = CanvasRect().topLeft();
    // Maps a rectangle in canvas pixels to view coordinates at the current factor and centring.
    return {origin.x() + rect.X * scale, origin.y() + rect.Y * scale, rect.Width * scale, rect.Height * scale};
}

void CanvasView::Enlarge() {
    const int scale = Scale();
    // The enlarged images are cached per factor and rebuilt together, so the arrival layer always
    // matches the canvas.
    if (enlargedAt_ == scale) return;
    enlargedCanvas_ = Replicate(canvas_, scale);
    enlargedArrival_ = Replicate(arrival_, scale);
    enlargedAt_ = scale;
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Filled before the null test, so a view without a canvas shows the window colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (canvas_.isNull()) return;
    Enlarge();
    const QRect area = CanvasRect();
    painter.drawImage(area.topLeft(), enlargedCanvas_);
    if (arrivalShown_ && !enlargedArrival_.isNull()) {
        painter.setOpacity(ArrivalOpacityPercent / 100.0);
        painter.drawImage(area.topLeft(), enlargedArrival_);
        painter.setOpacity(1.0);
    }
    // Clipping keeps outlines and numbers that reach past the enlarged canvas from drawing beyond
    // it.
    painter.setClipRect(area);
    QFont numberFont = font();
    numberFont.setBold(true);
    painter.setFont(numberFont);
    const QFontMetrics metrics(numberFont);
    // A rectangle's number in painting order, at a corner of its box, kept on the canvas.
    const auto number = [&](std::size_t i, const QRect& box, bool topLeft, const LessonColour& colour) {
        const QString text = QString::number(i + 1);
        QRect label(0, 0, metrics.horizontalAdvance(text) + 8, metrics.height() + 2);
        if (topLeft) {
            label.moveTopLeft(box.topLeft() + QPoint(3, 3));
        } else {
            label.moveBottomRight(box.bottomRight() - QPoint(3, 3));
        }
        // Pulled back inside the canvas in this order; if the label is larger than the area, the
        // right and bottom moves, made last, decide its place.
        label.moveLeft(std::max(label.left(), area.left() + 1));
        label.moveTop(std::max(label.top(), area.top() + 1));
        label.moveRight(std::min(label.right(), area.right() - 1));
        label.moveBottom(std::min(label.bottom(), area.bottom() - 1));
        painter.fillRect(label, Colour(OutlineEdgeColour));
        painter.setPen(Colour(colour));
        painter.drawText(label, Qt::AlignCenter, text);
    };
    if (outlines_) {
        painter.setPen(QPen(Colour(EarlierColour), EarlierWidth));
        for (const PixelRect& rect : earlier_) {
            // An empty rectangle has nothing to outline; the index still counts, so numbers keep
            // painting order.
            if (!rect.Empty()) painter.drawRect(Enlarged(rect).adjusted(0, 0, -1, -1));
        }
        for (std::size_t i = 0; i < current_.size(); ++i) {
            if (current_[i].Empty()) continue;
            const QRect box = Enlarged(current_[i]);
            painter.setPen(QPen(Colour(OutlineEdgeColour), OutlineEdgeWidth));
            // The same path is stroked twice, so the edge colour shows only where its pen is wider
            // than the outline pen over it.
            painter.drawRect(box.adjusted(1, 1, -2, -2));
            painter.setPen(QPen(Colour(OutlineColour), OutlineWidth));
            painter.drawRect(box.adjusted(1, 1, -2, -2));
            number(i, box, true, OutlineColour);
        }
    }
    // A pupil's rectangles just outside the outlines, dashed in their own
    // colour, numbered at the bottom-right corner, so that a rectangle
    // painted in another place or order shows beside the expected one;
    // drawn whether or not the outlines are.
    for (std::size_t i = 0; i < pupil_.size(); ++i) {
        if (pupil_[i].Empty()) continue;
        // Grown by two pixels on each side, so it lies just outside the current tick's outline of
        // the same place.
        const QRect box = Enlarged(pupil_[i]).adjusted(-2, -2, 1, 1);
        painter.setPen(QPen(Colour(OutlineEdgeColour), OutlineWidth + 1));
        painter.drawRect(box);
        // The dashes go over a solid edge-coloured stroke of equal width, so the gaps show that
        // colour.
        painter.setPen(QPen(Colour(PupilColour), OutlineWidth + 1, Qt::DashLine));
        painter.drawRect(box);
        number(i, box, false, PupilColour);
    }
}

}  // namespace tovalesk

// The picture box and its persistent drawing surface.
#include "PictureBox.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "Border.h"
#include "FocusMarker.h"
#include "Messages.h"
#include "TwipsGeometry.h"

namespace tovalesk {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    setFocusPolicy(Qt::StrongFocus);
    // The inner area is drawn whole by paintEvent; nothing behind it shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Decoded JPEGs are RGB32; keeping that format means nothing converts when
// rectangles are copied between boxes.
static QImage AsRgb32(const QImage& picture) {
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

const QImage& PictureBox::Picture() const {
    if (!pendingFile_.isEmpty()) {
        picture_ = AsRgb32(QImage(pendingFile_));
        pendingFile_.clear();
    }
    return picture_;
}

QSize PictureBox::PictureSize() const { return pendingFile_.isEmpty() ? picture_.size() : pendingSize_; }

void PictureBox::SetPictureFile(const QString& path) {
    if (autoRedraw_) {
        // What is painted has to start from the pixels: no deferring then.
        SetPicture(QImage(path));
        return;
    }
    pendingSize_ = QImageReader(path).size();
    pendingFile_ = path;
    picture_ = QImage();
    if (autoSize_) FitToPicture();
    update();
}

void PictureBox::SetPicture(const QImage& picture) {
    pendingFile_.clear();
    picture_ = AsRgb32(picture);
    if (autoRedraw_) {
        // The surface shares the picture's pixels until the first painting
        // copies them. A surface of its own and of the same shape takes the
        // picture's pixels in place, with no allocation on the tick path.
        if (surface_.isDetached() && surface_.size() == picture_.size() && surface_.format() == picture_.format() &&
            surface_.bytesPerLine() == picture_.bytesPerLine()) {
            std::memcpy(surface_.bits(), picture_.constBits(), std::size_t(picture_.sizeInBytes()));
        } else {
            surface_ = picture_;
        }
    }
    if (autoSize_) FitToPicture();
    update();
}

void PictureBox::SetAutoRedraw(bool on) {
    if (on == autoRedraw_) return;
    autoRedraw_ = on;
    // The surface starts as what the box shows now, sharing its pixels
    // until something is painted.
    surface_ = on ? Picture() : QImage();
    update();
}

void PictureBox::SetAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_) FitToPicture();
}

void PictureBox::FitToPicture() {
    const QSize size = PictureSize();
    if (size.isValid() && !size.isEmpty()) resize(size + QSize(2 * BorderPixels, 2 * BorderPixels));
}

int PictureBox::Width() const { return PixelsToTwips(width()); }
int PictureBox::Height() const { return PixelsToTwips(height()); }
void PictureBox::SetWidth(int twips) { resize(TwipsToPixels(twips), height()); }
void PictureBox::SetHeight(int twips) { resize(width(), TwipsToPixels(twips)); }

ToolkitStatus PictureBox::PaintPicture(const QImage& source, const RevealRect& rect) {
    if (!autoRedraw_) return ToolkitStatus::Failure(std::string(NeedsAutoRedrawReason));
    if (source.isNull()) return ToolkitStatus::Failure(std::string(EmptySourceReason));
    if (surface_.isNull()) return ToolkitStatus::Failure(std::string(NoSurfaceReason));
    const QRect inner = contentsRect();
    // The overlap with the source, the surface and the inner area, nothing more.
    const PixelRect area = RevealRectToPixels(rect, std::min({source.width(), surface_.width(), inner.width()}),
                                              std::min({source.height(), surface_.height(), inner.height()}));
    if (area.Empty()) return ToolkitStatus::Success();
    const QRect pixels(area.X, area.Y, area.Width, area.Height);
    if (source.format() == QImage::Format_RGB32 && surface_.format() == QImage::Format_RGB32) {
        // A plain unscaled copy between two images of one format is a copy
        // of pixel rows.
        const qsizetype targetStride = surface_.bytesPerLine();
        const qsizetype sourceStride = source.bytesPerLine();
        const auto rowBytes = std::size_t(pixels.width()) * 4;
        const qsizetype left = qsizetype(pixels.left()) * 4;
        uchar* target = surface_.bits() + pixels.top() * targetStride + left;
        const uchar* from = source.constBits() + pixels.top() * sourceStride + left;
        for (int row = 0; row < pixels.height(); ++row) {
            std::memcpy(target, from, rowBytes);
            target += targetStride;
            from += sourceStride;
        }
    } else {
        QPainter painter(&surface_);
        if (!painter.isActive()) return ToolkitStatus::Failure(std::string(CannotPaintReason));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(pixels.topLeft(), source, pixels);
    }
    update(pixels.translated(inner.topLeft()));
    return ToolkitStatus::Success();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inner = contentsRect();
    const QRect dirty = event->rect() & inner;
    if (!dirty.isEmpty()) {
        const QImage& shown = Shown();
        const QRect pictureArea = QRect(inner.topLeft(), shown.size()) & dirty;
        // Only a picture smaller than the inner area leaves background to fill.
        if (pictureArea != dirty) painter.fillRect(dirty, palette().color(QPalette::Window));
        if (!pictureArea.isEmpty()) {
            painter.drawImage(pictureArea.topLeft(), shown, pictureArea.translated(-inner.topLeft()));
        }
    }
    if (!DrawShadedFrameBorder(*this, painter)) drawFrame(&painter);
    DrawFocusMarker(*this, painter);
}

// The focus marker is on the border; the picture inside needs no repaint.
void PictureBox::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update(QRegion(rect()) - contentsRect());
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    update(QRegion(rect()) - contentsRect());
}

}  // namespace tovalesk

// The lesson's canvas: the engine's canvas enlarged by a whole factor, crisp,
// with the arrival map under the outlines of the current tick's rectangles
// (numbered in painting order) and the earlier ticks' rectangles faint.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "LessonPlayer.h"
#include "Twips.h"

namespace tovalesk {

class CanvasView : public QWidget {
    Q_OBJECT

public:
    explicit CanvasView(QWidget* parent = nullptr);

    // The canvas as the engine left it; all pictures here are of its size.
    void SetCanvas(const QImage& canvas);
    // The arrival map's colours, unreached pixels transparent; null for none.
    void SetArrival(const QImage& arrival);
    // The tick's rectangles, the earlier ones of its traversal, and those a
    // pupil's program painted at the tick, where one is checked.
    void SetRects(std::vector<PixelRect> current, std::vector<PixelRect> earlier, std::vector<PixelRect> pupil = {});
    void SetOutlines(bool on);
    void SetArrivalShown(bool on);

    // The factor the canvas is drawn at: the largest whole one that fits the
    // view, from 1 to the largest the view allows.
    int Scale() const;
    void SetLargestScale(int scale) { largestScale_ = scale; }
    // Where the enlarged canvas sits in the view.
    QRect CanvasRect() const;
    // The factor the view asks for room for.
    void SetPreferredScale(int scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Files dropped on the canvas, in the order given.
    void FilesDropped(const QStringList& paths);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRect Enlarged(const PixelRect& rect) const;
    void Enlarge();

    QImage canvas_;
    QImage arrival_;
    QImage enlargedCanvas_;
    QImage enlargedArrival_;
    int enlargedAt_ = 0;
    std::vector<PixelRect> current_;
    std::vector<PixelRect> earlier_;
    std::vector<PixelRect> pupil_;
    bool outlines_ = true;
    bool arrivalShown_ = false;
    int preferredScale_ = 2;
    int largestScale_ = LargestLessonScale;
};

}  // namespace tovalesk

// A picture box: a picture shown pixel for pixel inside a sunken 2-pixel
// border, with the persistent drawing surface that painting goes to.
#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

#include "FormToolkit.h"
#include "Twips.h"

namespace tovalesk {

class PictureBox : public QFrame {
    Q_OBJECT

public:
    static constexpr int BorderPixels = PictureBoxBorderPixels;

    explicit PictureBox(QWidget* parent = nullptr);

    // The box's picture. Assigning one shows it at the inner top-left corner;
    // with AutoRedraw it also discards everything painted so far, and with
    // AutoSize the box takes the picture's size plus its border.
    const QImage& Picture() const;
    void SetPicture(const QImage& picture);
    // Assigns the picture in an image file (or resource) whose pixels are
    // decoded only when first needed; its size is known at once. A picture
    // that fails to decode is an empty one.
    void SetPictureFile(const QString& path);
    // The picture's size in pixels, known without decoding a pending file.
    QSize PictureSize() const;

    // With AutoRedraw on, what is painted survives covering, uncovering and
    // repaints until a picture is assigned.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Outer size in twips, border included.
    int Width() const;
    int Height() const;
    void SetWidth(int twips);
    void SetHeight(int twips);

    // Copies a rectangle of `source`, given in twips, unscaled to the same
    // place of the inner area. Only its overlap with the inner area is drawn.
    // Painting goes to the persistent surface, so AutoRedraw must be on.
    ToolkitStatus PaintPicture(const QImage& source, const RevealRect& rect);

    // What the inner area shows: the persistent surface with AutoRedraw on,
    // the picture otherwise.
    const QImage& Shown() const { return autoRedraw_ ? surface_ : Picture(); }

    // What the box shows, in words, for a screen reader: asked only when
    // one reads the box, so that painting costs nothing more.
    void SetDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }
    QString Description() const { return describe_ ? describe_() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void FitToPicture();

    mutable QImage picture_;
    mutable QString pendingFile_;  // decoded into picture_ on first use
    QSize pendingSize_;
    QImage surface_;
    bool autoRedraw_ = false;
    bool autoSize_ = true;
    std::function<QString()> describe_;
};

}  // namespace tovalesk

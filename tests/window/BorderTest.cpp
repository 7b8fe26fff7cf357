// The borders drawn with fills give exactly the pixels of Qt's own line
// drawing: the shaded panel, a one-pixel pen's rectangle, and a frame's
// border as its style draws it.
#include <qdrawutil.h>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "Border.h"

namespace tovalesk {
namespace {

// Both images of every comparison start from this one opaque fill, so a pixel that one drawing
// touches and the other leaves alone shows up as a difference. The fill colour is also distinct
// from every shade and outline colour used below.
QImage Canvas(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(250, 240, 200));
    return image;
}

// Dark and Light get clearly different colours, so swapping the panel's top-left and bottom-right
// halves would change pixels. Every other role keeps the default palette.
QPalette Shades() {
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(120, 10, 10));
    palette.setColor(QPalette::Light, QColor(10, 10, 220));
    return palette;
}

// A frame that lets the test call its own drawFrame, as its paint event does.
class ProbeFrame : public QFrame {
public:
    using QFrame::drawFrame;
};

}  // namespace

// Each test draws the same border twice on identical canvases, once with Qt's own routine and once
// with the fill-based function, then requires the two images to match pixel for pixel.
class BorderTest : public QObject {
    Q_OBJECT

private slots:
    // The rows cover the window's two box sizes, the smallest rectangles that still have an inside
    // for each line width, and clipped repaints. A null QRect in the clip column means the painter
    // is left unclipped.
    void sunkenPanelIsQtsShadedPanel_data() {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QRect>("clip");
        QTest::newRow("the picture box: 278 x 209, 2 px") << QRect(0, 0, 278, 209) << 2 << QRect();
        QTest::newRow("the text box: 433 x 121, 2 px") << QRect(0, 0, 433, 121) << 2 << QRect();
        QTest::newRow("smallest with an inside, 2 px") << QRect(3, 2, 5, 5) << 2 << QRect();
        QTest::newRow("one pixel wide inside, 1 px") << QRect(1, 1, 3, 9) << 1 << QRect();
        QTest::newRow("flat and wide, 3 px") << QRect(2, 4, 40, 7) << 3 << QRect();
        QTest::newRow("tall and narrow, 3 px") << QRect(0, 0, 7, 40) << 3 << QRect();
        QTest::newRow("a tick's repaint clips it, 2 px") << QRect(0, 0, 278, 209) << 2 << QRect(100, 0, 60, 80);
        QTest::newRow("clipped to a corner, 2 px") << QRect(0, 0, 50, 40) << 2 << QRect(45, 35, 10, 10);
    }

    void sunkenPanelIsQtsShadedPanel() {
        QFETCH(QRect, rect);
        QFETCH(int, lineWidth);
        QFETCH(QRect, clip);
        // The canvas runs three pixels past the rectangle's right and bottom edges, so anything
        // drawn outside the rectangle also shows. For example, QRect(0, 0, 278, 209) has right 277
        // and bottom 208, which gives a 281 x 212 canvas.
        const QSize size(rect.right() + 4, rect.bottom() + 4);
        QImage expected = Canvas(size);
        QImage drawn = Canvas(size);
        {
            QPainter painter(&expected);
            // Both painters get the same clip, so the clipped rows check that the fills respect
            // the painter's clip exactly as Qt's line drawing does.
            if (!clip.isNull()) painter.setClipRect(clip);
            qDrawShadePanel(&painter, rect, Shades(), true, lineWidth);
        }
        {
            QPainter painter(&drawn);
            if (!clip.isNull()) painter.setClipRect(clip);
            DrawSunkenPanel(painter, rect, Shades(), lineWidth);
        }
        // QCOMPARE on two QImages fails unless their sizes and all of their pixels agree.
        QCOMPARE(drawn, expected);
    }

    // Besides full-size rectangles, the rows include shapes with no inside at all: 2 x 2, one row,
    // one column and two rows. In these the four sides overlap.
    void outlineIsAOnePixelPensRectangle_data() {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("the frame's edge") << QRect(0, 8, 177, 201);
        QTest::newRow("the focus marker of a picture box") << QRect(1, 1, 276, 207);
        QTest::newRow("3 x 3") << QRect(2, 2, 3, 3);
        QTest::newRow("2 x 2") << QRect(2, 2, 2, 2);
        QTest::newRow("one row") << QRect(1, 3, 9, 1);
        QTest::newRow("one column") << QRect(3, 1, 1, 9);
        QTest::newRow("two rows") << QRect(1, 3, 9, 2);
    }

    void outlineIsAOnePixelPensRectangle() {
        QFETCH(QRect, rect);
        const QSize size(rect.right() + 3, rect.bottom() + 3);
        QImage expected = Canvas(size);
        QImage drawn = Canvas(size);
        const QColor color(0, 51, 153);
        {
            QPainter painter(&expected);
            painter.setPen(color);
            // A one-pixel pen's drawRect covers one pixel more than the rectangle in each
            // direction, so shrinking by one keeps the outline on rect's own border pixels. For
            // example, QRect(2, 2, 3, 3) becomes drawRect(2, 2, 2, 2), which covers columns and
            // rows 2 to 4.
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        {
            QPainter painter(&drawn);
            // FillOutline is given the unshrunk rectangle and must cover the same pixels as the
            // pen above.
            FillOutline(painter, rect, color);
        }
        QCOMPARE(drawn, expected);
    }

    // The colour group is the one the frame paints with in each state, so the shades set in it are
    // the ones that should appear.
    void frameBorderIsWhatFusionDraws_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::newRow("enabled") << true << QPalette::Active;
        QTest::newRow("disabled, in its own shades") << false << QPalette::Disabled;
    }

    void frameBorderIsWhatFusionDraws() {
        QFETCH(bool, enabled);
        QFETCH(QPalette::ColorGroup, group);
        // QStyleFactory::create hands over a new style. Because the frame is declared after this
        // pointer, the frame is destroyed first and never holds a deleted style.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        ProbeFrame frame;
        frame.setStyle(fusion.get());
        // A sunken panel with a line width of 2 is the one shape the last test shows
        // DrawShadedFrameBorder does not decline.
        frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame.setLineWidth(2);
        frame.resize(120, 90);
        QPalette palette = frame.palette();
        palette.setColor(group, QPalette::Dark, QColor(200, 0, 0));
        palette.setColor(group, QPalette::Light, QColor(0, 200, 0));
        frame.setPalette(palette);
        frame.setEnabled(enabled);

        QImage expected = Canvas(frame.size());
        QImage drawn = Canvas(frame.size());
        {
            QPainter painter(&expected);
            // ProbeFrame makes the protected drawFrame callable, so the style paints the frame
            // here as the frame's paint event would.
            frame.drawFrame(&painter);
        }
        {
            QPainter painter(&drawn);
            // True means the function drew the border itself; here it must.
            QVERIFY(DrawShadedFrameBorder(frame, painter));
        }
        QCOMPARE(drawn, expected);
        // The shades the test set are the ones drawn.
        QCOMPARE(drawn.pixelColor(0, 0), QColor(200, 0, 0));
        QCOMPARE(drawn.pixelColor(119, 89), QColor(0, 200, 0));
    }

    // Each of the three frames differs from the handled case in one respect only: its style, its
    // shadow or its shape. Each must be declined, and the final comparison with a fresh canvas
    // proves nothing was drawn.
    void otherStylesAndShapesAreLeftToTheStyle() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
        QVERIFY(fusion && windows);
        QImage image = Canvas(QSize(60, 40));
        QPainter painter(&image);

        ProbeFrame other;
        other.setStyle(windows.get());
        other.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QVERIFY(!DrawShadedFrameBorder(other, painter));

        ProbeFrame raised;
        raised.setStyle(fusion.get());
        raised.setFrameStyle(QFrame::Panel | QFrame::Raised);
        QVERIFY(!DrawShadedFrameBorder(raised, painter));

        ProbeFrame box;
        box.setStyle(fusion.get());
        box.setFrameStyle(QFrame::Box | QFrame::Sunken);
        QVERIFY(!DrawShadedFrameBorder(box, painter));
        // Painting is ended before the image is read and compared.
        painter.end();
        QCOMPARE(image, Canvas(QSize(60, 40)));
    }
};

}  // namespace tovalesk

// This creates the application object and runs each private slot in turn, with the data slots
// feeding their tests.
QTEST_MAIN(tovalesk::BorderTest)
#include "BorderTest.moc"

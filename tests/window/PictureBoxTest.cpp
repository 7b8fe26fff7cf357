// The picture box on its own: painting through both of its copy paths, its
// persistent surface, and assigning a picture.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Layout.h"
#include "PictureBox.h"

// Registering RevealRect with the meta-type system lets it serve as a QTest data column.
Q_DECLARE_METATYPE(tovalesk::RevealRect)

namespace tovalesk {

// The design's pictures, in pixels.
const PictureSize Picture = DesignPictureSize();

// Each test builds its own PictureBox and checks Shown(), the surface the box displays, apart from
// the assigned picture.
class PictureBoxTest : public QObject {
    Q_OBJECT

    static QImage Filled(QColor color, QImage::Format format) {
        // Every test image has the design picture's pixel size, in the given format.
        QImage image(Picture.Width, Picture.Height, format);
        image.fill(color);
        return image;
    }

private slots:
    // Each row pairs a reveal rectangle in twips with the pixels expected to turn yellow. As the
    // rows show, a missing width or height spans the whole picture in that direction, and parts
    // outside the picture are dropped.
    void paintsOnlyTheCoveredPixels_data() {
        QTest::addColumn<RevealRect>("rect");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("top band") << RevealRect{0, 0, std::nullopt, 50} << QRect(0, 0, Picture.Width, 3);
        QTest::newRow("band on a half-twip midline")
            << RevealRect{0, 1567.5F, std::nullopt, 50} << QRect(0, 104, Picture.Width, 4);
        QTest::newRow("band starting above the picture")
            << RevealRect{0, -82.5F, std::nullopt, 1650} << QRect(0, 0, Picture.Width, 104);
        // A band wholly below the picture changes nothing. The null QRect has a bottom above its
        // top, so the fill loop below never runs.
        QTest::newRow("band below the picture") << RevealRect{0, 3085, std::nullopt, 50} << QRect();
        QTest::newRow("column past the right edge")
            << RevealRect{4070, 0, 100, std::nullopt} << QRect(Picture.Width - 3, 0, 3, Picture.Height);
        QTest::newRow("box left of and above the centre")
            << RevealRect{-115, -57.5F, 2200, 1625} << QRect(0, 0, 139, 104);
    }

    void paintsOnlyTheCoveredPixels() {
        QFETCH(RevealRect, rect);
        QFETCH(QRect, pixels);
        // The second picture as RGB32 takes the row-copy path, as ARGB32 the painter.
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
            PictureBox box;
            // AutoRedraw must be on before painting, or PaintPicture fails, as the last test
            // shows.
            box.SetPicture(Filled(Qt::blue, QImage::Format_RGB32));
            box.SetAutoRedraw(true);
            QVERIFY(box.PaintPicture(Filled(Qt::yellow, format), rect).Ok());
            QImage expected = Filled(Qt::blue, QImage::Format_RGB32);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                for (int x = pixels.left(); x <= pixels.right(); ++x) expected.setPixel(x, y, QColor(Qt::yellow).rgb());
            }
            QCOMPARE(box.Shown(), expected);
        }
    }

    void assigningAPictureDiscardsPaintingAndLeavesTheSourceAlone() {
        PictureBox box;
        const QImage base = Filled(Qt::blue, QImage::Format_RGB32);
        box.SetPicture(base);
        // 4170 x 3135 twips is 278 x 209 pixels at 15 twips per pixel. That is the picture plus a
        // 2-pixel border on each side, matching the contents rect that the window test checks.
        QCOMPARE(box.Width(), 4170);
        QCOMPARE(box.Height(), 3135);
        box.SetAutoRedraw(true);
        box.SetAutoSize(false);
        // 4110 x 3075 twips is 274 x 205 pixels, which covers the whole picture.
        QVERIFY(box.PaintPicture(Filled(Qt::yellow, QImage::Format_RGB32), {0, 0, 4110, 3075}).Ok());
        QCOMPARE(box.Shown(), Filled(Qt::yellow, QImage::Format_RGB32));
        QCOMPARE(base, Filled(Qt::blue, QImage::Format_RGB32));  // painting never reaches the assigned picture
        // Assigning a picture again replaces the painted surface with the picture and keeps the
        // size in twips.
        box.SetPicture(base);
        QCOMPARE(box.Shown(), base);
        QCOMPARE(box.Width(), 4170);
    }

    void pictureFromAFileIsSizedAtOnceAndDecodedWhenFirstUsed() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.bmp"));
        QImage picture = Filled(Qt::red, QImage::Format_RGB32);
        picture.setPixel(3, 4, qRgb(1, 2, 3));
        // BMP keeps pixels exactly, so the odd pixel at (3, 4) can prove that the decoded image is
        // this image.
        QVERIFY(picture.save(path));
        PictureBox box;
        box.SetPictureFile(path);
        QCOMPARE(box.Width(), 4170);  // AutoSize from the file's size alone
        QCOMPARE(box.Height(), 3135);
        QVERIFY(QFile::remove(path));  // so only a decode made earlier could succeed
        // The file is gone, so a null picture shows that SetPictureFile read only the size and
        // never decoded the pixels.
        QVERIFY(box.Picture().isNull());

        PictureBox second;
        QVERIFY(picture.save(path));
        second.SetPictureFile(path);
        // With the file present, the first call to Picture() decodes it to exactly the saved
        // pixels, in RGB32.
        QCOMPARE(second.Picture(), picture);
        QCOMPARE(second.Picture().format(), QImage::Format_RGB32);
    }

    void paintingNeedsAutoRedraw() {
        PictureBox box;
        box.SetPicture(Filled(Qt::blue, QImage::Format_RGB32));
        // Without AutoRedraw, painting is refused. With AutoRedraw on, a null source image is
        // refused as well.
        QVERIFY(!box.PaintPicture(Filled(Qt::yellow, QImage::Format_RGB32), {0, 0, 100, 100}).Ok());
        box.SetAutoRedraw(true);
        QVERIFY(!box.PaintPicture(QImage(), {0, 0, 100, 100}).Ok());
    }
};

}  // namespace tovalesk

// This creates the application object and runs each private slot in turn.
QTEST_MAIN(tovalesk::PictureBoxTest)
#include "PictureBoxTest.moc"

// tovalesk-decode: decodes a photograph with Qt's own decoder, at build
// time, into the pixels the program shows, so that the program finds them
// ready and loads no image plugin at start. The JPEG files stay the source;
// the build makes the pixels again whenever one changes.
//
// usage: tovalesk-decode PICTURE OUT.rgb32
// OUT: "TOVRGB32", the width and the height as 32-bit little-endian numbers,
// then the rows of 32-bit pixels (0xffRRGGBB, little-endian), top to bottom.
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>

#include "ExitStatus.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tovalesk-decode PICTURE OUT.rgb32\n");
        return tovalesk::ExitBadArguments;
    }
    const QImage decoded(QString::fromLocal8Bit(argv[1]));
    if (decoded.isNull()) {
        std::fprintf(stderr, "tovalesk-decode: cannot decode %s\n", argv[1]);
        return tovalesk::ExitFailed;
    }
    const QImage image = decoded.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes("TOVRGB32");
    for (const int size : {image.width(), image.height()}) {
        const quint32 little = qToLittleEndian(quint32(size));
        bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
    }
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "tovalesk-decode: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
        return tovalesk::ExitBadArguments;
    }
    return tovalesk::ExitDone;
}

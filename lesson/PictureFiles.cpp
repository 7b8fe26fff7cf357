// The class's own picture files, read by Qt.
#include "PictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <span>

namespace tovalesk {
namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

}  // namespace

PictureFacts ReadPictureFile(const QString& path, RgbaPicture& decoded) {
    const QFileInfo info(path);
    PictureFacts facts{info.fileName().toStdString(), PictureState::Missing, 0, 0};
    if (!info.exists()) return facts;
    // A pipe or a device is never opened: reading one may wait for ever.
    facts.State = PictureState::NotAFile;
    if (!info.isFile()) return facts;
    QFile file(path);
    facts.State = PictureState::Unreadable;
    if (!file.open(QIODevice::ReadOnly)) return facts;
    const QByteArray head = file.read(qint64(PictureHeadBytes));
    QByteArray tail = head;
    if (file.size() > head.size()) {
        if (!file.seek(file.size() - qint64(PictureTailBytes))) return facts;
        tail = file.read(qint64(PictureTailBytes));
    }
    if (head.isEmpty() && file.size() > 0) return facts;
    facts = JudgePictureFile(std::move(facts.Name), Bytes(head), Bytes(tail));
    if (facts.State != PictureState::Decoded || !file.seek(0)) return facts;

    // Decoded by what its bytes say it is, whatever its name, and turned
    // upright as the camera meant it.
    const PictureHead kind = ReadPictureHead(Bytes(head));
    QImageReader reader(&file, kind.Kind == PictureHead::Format::Png ? "png" : "jpeg");
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The header's sides are already bounded; a camera's photograph decoded
    // whole is larger than Qt's default limit.
    reader.setAllocationLimit(512);
    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    facts.State = PictureState::NotAPicture;
    if (image.isNull()) return facts;
    decoded.Width = image.width();
    decoded.Height = image.height();
    decoded.Bytes.resize(std::size_t(image.width()) * std::size_t(image.height()) * 4);
    const std::size_t rowBytes = std::size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(decoded.Bytes.data() + std::size_t(y) * rowBytes, image.constScanLine(y), rowBytes);
    }
    facts.State = PictureState::Decoded;
    facts.Width = decoded.Width;
    facts.Height = decoded.Height;
    return facts;
}

}  // namespace tovalesk

// The animated WebP of a run: each canvas shown for one tick, the last held.
#include "Animation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include "Layout.h"

namespace tovalesk {
namespace {

constexpr int TickMs = StepIntervalMs;
constexpr int HoldLastMs = 1000;

}  // namespace

QByteArray Animation(const std::vector<PixelImage>& canvases, const PixelImage& before) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options)) return {};
    options.anim_params.loop_count = 0;
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(before.Width, before.Height, &options);
    if (!encoder) return {};
    WebPConfig config;
    WebPConfigInit(&config);
    // Lossless: every frame shows exactly the pixels the canvas had.
    config.lossless = 1;
    config.method = 4;
    config.quality = 50;
    bool ok = true;
    int timestamp = 0;
    const auto add = [&](const PixelImage& frame, int durationMs) {
        WebPPicture picture;
        if (!WebPPictureInit(&picture)) return false;
        picture.use_argb = 1;
        picture.width = frame.Width;
        picture.height = frame.Height;
        // RGB32 pixels lie in memory as blue, green, red, unused.
        const bool added =
            WebPPictureImportBGRX(&picture, reinterpret_cast<const uint8_t*>(frame.Pixels.data()), frame.Width * 4) &&
            WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += durationMs;
        return added;
    };
    // The base picture until the first tick, then one frame a tick, the
    // finishing tick's base picture held at the end.
    ok = add(before, TickMs);
    for (std::size_t i = 0; ok && i < canvases.size(); ++i) {
        ok = add(canvases[i], i + 1 == canvases.size() ? HoldLastMs : TickMs);
    }
    QByteArray bytes;
    WebPData data;
    WebPDataInit(&data);
    if (ok && WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) && WebPAnimEncoderAssemble(encoder, &data)) {
        bytes = QByteArray(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size));
    }
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return bytes;
}

}  // namespace tovalesk

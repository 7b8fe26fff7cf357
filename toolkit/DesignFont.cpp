// The design's font.
#include "DesignFont.h"

#include <QFontDatabase>
#include <cstdio>

#include "Layout.h"
#include "Messages.h"

namespace tovalesk {

QFont DesignFont() {
    const QString face = QString::fromUtf8(Form.FontFamily);
    const QString twin = QString::fromUtf8(Form.FontSubstitute);
    const bool hasFace = QFontDatabase::hasFamily(face);
    if (!hasFace && !QFontDatabase::hasFamily(twin)) {
        // Another face takes their place, with other letter widths: said
        // once, with the package that brings the twin.
        static const bool warned = [] {
            std::fprintf(stderr, "%s\n", QString::fromUtf8(MissingFontLine).toLocal8Bit().constData());
            return true;
        }();
        (void)warned;
    }
    QFont font(hasFace ? face : twin);
    font.setPixelSize(Form.FontPoints * 96 / 72);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

}  // namespace tovalesk

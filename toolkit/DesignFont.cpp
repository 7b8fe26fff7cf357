// The design's font.
#include "DesignFont.h"

#include <QFontDatabase>

#include "Layout.h"

namespace tovalesk {

QFont DesignFont() {
    const QString face = QString::fromUtf8(Form.FontFamily);
    QFont font(QFontDatabase::hasFamily(face) ? face : QString::fromUtf8(Form.FontSubstitute));
    font.setPixelSize(Form.FontPoints * 96 / 72);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

}  // namespace tovalesk

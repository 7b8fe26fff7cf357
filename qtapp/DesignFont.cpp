// The design's font.
#include "DesignFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>

#include "Layout.h"
#include "Messages.h"

namespace tovalesk {

QFont DesignFont() {
    const QString face = QString::fromUtf8(Form.FontFamily);
    const QString twin = QString::fromUtf8(Form.FontSubstitute);
    // The list of installed families answers for a real family; hasFamily
    // would first run an alias lookup over the whole font configuration.
    const QStringList families = QFontDatabase::families();
    const bool hasFace = families.contains(face, Qt::CaseInsensitive);
    if (!hasFace && !families.contains(twin, Qt::CaseInsensitive)) {
        // Another face takes their place, with other letter widths: said
        // once, with the package that brings the twin.
        static const bool warned = [] {
            std::fprintf(stderr, "%s\n", QString::fromUtf8(MissingFontLine).toLocal8Bit().constData());
            return true;
        }();
        (void)warned;
    }
    const QString family = hasFace ? face : twin;
    QFont font(family);
    font.setPixelSize(Form.FontPoints * 96 / 72);
    font.setWeight(QFont::Normal);
    // Every text of the design is Cyrillic or Latin, digits and punctuation:
    // a face that covers both needs no other face merged in for a missing
    // character, and the machinery for that is not set up.
    const QList<QFontDatabase::WritingSystem> covered = QFontDatabase::writingSystems(family);
    const bool coversAll = covered.contains(QFontDatabase::Cyrillic) && covered.contains(QFontDatabase::Latin);
    font.setStyleStrategy(coversAll ? QFont::StyleStrategy(QFont::PreferMatch | QFont::NoFontMerging)
                                    : QFont::PreferMatch);
    return font;
}

}  // namespace tovalesk

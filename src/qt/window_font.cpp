#include "qt/window_font.h"

#include <QString>
#include <QStringList>

namespace zolta::qt {
namespace {

// 11 pixels is the height of the classic 8-point dialog font at 96 dots per inch.
constexpr int kWindowFontPixels = 11;

}  // namespace

QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kWindowFontPixels);
    return font;
}

}  // namespace zolta::qt

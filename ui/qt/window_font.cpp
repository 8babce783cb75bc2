#include "ui/qt/window_font.h"

#include <QStringList>

namespace hirei {

QFont WindowFont(int pixelSize, bool bold) {
    QFont font;
    // The layout was made for the first face; the others are gothic faces
    // of the same kind that Linux desktops carry.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                      QStringLiteral("TakaoPGothic")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont PrintFont() {
    QFont font = WindowFont(27, true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace hirei

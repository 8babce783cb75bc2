#include "ui/qt/drawing/window_font.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

#include "layout/layout.h"
#include "layout/look.h"

namespace hirei {
namespace {

QStringList FindJapaneseFaces() {
    QStringList faces;
    // A face is taken by the name under which it lists Japanese, so that a
    // face known by two names comes once.
    for (const char* name : kJapaneseFaces) {
        const QString face = QString::fromUtf8(name);
        if (QFontDatabase::writingSystems(face).contains(QFontDatabase::Japanese)) faces << face;
    }
    // Any other installed face that writes Japanese comes after them.
    for (const QString& face : QFontDatabase::families(QFontDatabase::Japanese)) {
        if (!faces.contains(face) && !QFontDatabase::isPrivateFamily(face)) faces << face;
    }
    if (faces.isEmpty()) {
        std::fputs(
            "hirei: no Japanese font is installed, so the captions cannot be read; "
            "install the Debian package fonts-ipafont-gothic\n",
            stderr);
    }
    return faces;
}

}  // namespace

const QStringList& JapaneseFaces() {
    static const QStringList faces = FindJapaneseFaces();
    return faces;
}

QFont WindowFont(int pixel_size, bool bold) {
    QFont font;
    if (!JapaneseFaces().isEmpty()) font.setFamilies(JapaneseFaces());
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

QFont PrintFont() {
    QFont font = WindowFont(kPrintFont.pixels, kPrintFont.bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace hirei

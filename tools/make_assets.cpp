// Draws the program's pictures and icon and writes them into a folder:
// the one given as the only argument, or the source assets/ folder.

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <utility>
#include <vector>

#include "pictures.h"

namespace {

// The best quality: the files stay small, and outlines and the white
// background stay clean when the pictures are projected.
constexpr int kJpegQuality = 100;
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 192, 512};
// The window shows the pictures zoomed from the largest of these that is
// not smaller than the zoom needs, never enlarged.
constexpr int kPictureScales[] = {1, 2, 4};

bool WriteImage(const QDir& folder, const QString& name, const QImage& image) {
    const QString path = folder.filePath(name);
    QImageWriter writer(path);
    if (name.endsWith(QLatin1String(".jpg"))) {
        writer.setQuality(kJpegQuality);
    }
    if (writer.write(image)) {
        return true;
    }
    std::fprintf(stderr, "hirei_make_assets: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: hirei_make_assets [output-folder]\n");
        return 2;
    }
    const QString folder_path = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(HIREI_ASSETS_SOURCE_DIR);
    if (!QDir().mkpath(folder_path)) {
        std::fprintf(stderr, "hirei_make_assets: cannot create %s\n", qPrintable(folder_path));
        return 1;
    }
    const QDir folder(folder_path);

    std::vector<std::pair<QString, QImage>> files;
    for (const int scale : kPictureScales) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        const QImage east = DrawTrainEast(scale);
        files.emplace_back(QStringLiteral("sky%1.jpg").arg(suffix), DrawSky(scale));
        files.emplace_back(QStringLiteral("town%1.jpg").arg(suffix), DrawTown(scale));
        files.emplace_back(QStringLiteral("train_east%1.jpg").arg(suffix), east);
        files.emplace_back(QStringLiteral("train_west%1.jpg").arg(suffix), east.mirrored(true, false));
    }
    for (const int size : kIconSizes) {
        files.emplace_back(QStringLiteral("icon_%1.png").arg(size), DrawIcon(size));
    }

    for (const auto& [name, image] : files) {
        if (!WriteImage(folder, name, image)) {
            return 1;
        }
    }
    return 0;
}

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
constexpr int kIconSizes[] = {16, 32, 48, 64, 128};

bool writeImage(const QDir& folder, const QString& name, const QImage& image) {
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
    const QString folderPath = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(HIREI_ASSETS_SOURCE_DIR);
    if (!QDir().mkpath(folderPath)) {
        std::fprintf(stderr, "hirei_make_assets: cannot create %s\n", qPrintable(folderPath));
        return 1;
    }
    const QDir folder(folderPath);

    const QImage east = drawTrainEast();
    std::vector<std::pair<QString, QImage>> files{
        {QStringLiteral("sky.jpg"), drawSky()},
        {QStringLiteral("town.jpg"), drawTown()},
        {QStringLiteral("train_east.jpg"), east},
        {QStringLiteral("train_west.jpg"), east.mirrored(true, false)},
    };
    for (const int size : kIconSizes) {
        files.emplace_back(QStringLiteral("icon_%1.png").arg(size), drawIcon(size));
    }

    for (const auto& [name, image] : files) {
        if (!writeImage(folder, name, image)) {
            return 1;
        }
    }
    return 0;
}

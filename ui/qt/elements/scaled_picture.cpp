#include "ui/qt/elements/scaled_picture.h"

#include <cmath>

#include "layout/layout.h"

namespace hirei {
namespace {

QPixmap Load(const std::string& stem, int times) {
    QPixmap pixmap(QString::fromStdString(":/assets/" + PictureFile(stem.c_str(), times)));
    // Qt reads "@2x" in a name as a picture for a screen of two device
    // pixels a pixel; here every pixel of the picture is a screen pixel.
    pixmap.setDevicePixelRatio(1);
    return pixmap;
}

}  // namespace

ScaledPicture::ScaledPicture(const std::string& stem, QWidget* parent) : QLabel(parent), stem_(stem) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPixmap natural = Load(stem_, 1);
    natural_ = natural.size();
    setPixmap(natural);
    factor_ = 1;
}

void ScaledPicture::ZoomTo(double factor) {
    if (factor == factor_) return;
    factor_ = factor;
    const QPixmap source = Load(stem_, PictureTimes(factor));
    const QSize size(static_cast<int>(std::lround(natural_.width() * factor)),
                     static_cast<int>(std::lround(natural_.height() * factor)));
    setPixmap(source.size() == size ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QSize ScaledPicture::ScreenSize(QSize) const { return pixmap().size(); }

}  // namespace hirei

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include <string>

#include "ui/qt/elements/zoomable.h"

namespace hirei {

// One of the program's pictures, shown at its natural size times the zoom
// factor. The assets hold each picture at 1, 2 and 4 times its size; the
// picture shows the one made for the factor, or the next larger one made
// smaller, so that it is never an enlargement.
class ScaledPicture : public QLabel, public Zoomable {
public:
    // stem: the picture's name without its ending, such as "sky".
    ScaledPicture(const std::string& stem, QWidget* parent);

    void ZoomTo(double factor) override;
    QSize ScreenSize(QSize placed) const override;

private:
    std::string stem_;
    QSize natural_;
    double factor_ = 0;
};

}  // namespace hirei

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "ui/qt/zoomable.h"

namespace hirei {

// One of the program's pictures, shown at its natural size times the zoom
// factor. The assets hold each picture at 1, 2 and 4 times its size; the
// picture shows the one made for the factor, or the next larger one made
// smaller, so that it is never an enlargement.
class ScaledPicture : public QLabel, public Zoomable {
public:
    // stem: the resource without its ending, such as ":/assets/sky".
    ScaledPicture(const QString& stem, QWidget* parent);

    // The picture's size in stage pixels.
    QSize naturalSize() const { return natural_; }

    void ZoomTo(double factor) override;
    QSize ScreenSize(QSize placed) const override;

private:
    QString stem_;
    QSize natural_;
    double factor_ = 0;
};

}  // namespace hirei

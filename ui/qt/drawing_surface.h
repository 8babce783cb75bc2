#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "core/port.h"

namespace hirei {

// The persistent picture of everything the program draws on the client
// area. It outlives covering, minimising and restoring of the window, and
// the window paints it beneath all of its children. Each operation returns
// the rectangle it touched, already clipped to the picture.
class DrawingSurface {
public:
    DrawingSurface(int width, int height);

    QRect Segment(float x, float y, float dx, float dy, Colour colour);
    // Glyphs only, with their top-left corner at (x, y); nothing clears the
    // text's cell first.
    QRect Print(float x, float y, const QString& text, const QFont& font, const QColor& colour);

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace hirei

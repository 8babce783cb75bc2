#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

#include "core/port.h"

namespace hirei {

// The persistent picture of everything the program draws on the stage, held
// at the resolution of the screen: the stage's pixels times the zoom factor.
// It outlives covering, minimising and restoring of the window, and the
// stage paints it beneath all of its children. Operations take stage
// coordinates and return the screen rectangle they touched, already clipped.
//
// A change of factor draws the picture afresh at the new resolution, so it
// stays sharp: segments are whole stage pixels and are kept once, at the
// stage's own size, with the order in which they were drawn; prints are
// kept as texts and drawn again wherever no later segment covers them.
class DrawingSurface {
public:
    DrawingSurface(int width, int height);

    double factor() const { return factor_; }
    void SetFactor(double factor);

    QRect Segment(float x, float y, float dx, float dy, Colour colour);
    // Glyphs only, with their top-left corner at (x, y), in font scaled by
    // the factor; nothing clears the text's cell first.
    QRect Print(float x, float y, const QString& text, const QFont& font, const QColor& colour);

    const QImage& image() const { return image_; }

private:
    struct PrintedText {
        std::uint32_t order;
        QPoint place;
        QString text;
        QFont font;
        QRgb colour;
        // Stage pixels that its glyphs can reach at any factor.
        QRect reach;
    };

    void MapStagePixels();
    QRect Draw(const PrintedText& print);
    void Redraw();
    void ForgetCoveredPrints();

    int width_;
    int height_;
    double factor_ = 1.0;
    QImage image_;
    // The colour of the last segment on each stage pixel, white where none
    // was drawn, and the order number of that segment (0 for none).
    QImage strokes_;
    std::vector<std::uint32_t> stroke_order_;
    // The first screen column and row of each stage column and row, and
    // one past the last.
    std::vector<int> screen_x_;
    std::vector<int> screen_y_;
    std::vector<PrintedText> prints_;
    std::size_t forget_at_ = 64;
    std::uint32_t order_ = 0;
};

}  // namespace hirei

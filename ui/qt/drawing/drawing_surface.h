#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "core/drawing_record.h"
#include "core/port.h"

namespace hirei {

// The persistent picture of everything the program draws on the stage, held
// at the resolution of the screen: the stage's pixels times the zoom factor.
// It outlives covering, minimising and restoring of the window, and the
// stage paints it beneath all of its children. Operations take stage
// coordinates and return the screen rectangle they touched, already clipped.
//
// A change of factor paints the drawing's record afresh at the new
// resolution, so it stays sharp: segments are whole stage pixels, and
// prints are drawn again in their order among the segments.
class DrawingSurface {
public:
    // Prints show in font, scaled by the factor, and in colour.
    DrawingSurface(int width, int height, const QFont& font, const QColor& colour);

    double factor() const { return factor_; }
    void SetFactor(double factor);

    QRect Segment(float x, float y, float dx, float dy, Colour colour);
    QRect FillRect(const StageRect& rect, Colour colour);
    // A print's advance at the stage's own size.
    double PrintWidth(const QString& text) const;
    // Glyphs only, with their top-left corner at (x, y); nothing clears the
    // text's cell first.
    QRect Print(float x, float y, const QString& text, std::optional<Colour> colour = std::nullopt);

    const QImage& image() const { return image_; }
    const DrawingRecord& record() const { return record_; }

private:
    // The pen's pixels of a segment from (0, 0) to (dx, dy) in whole
    // pixels, as runs of stamps joined into rectangles. A segment's pixels
    // depend only on its rounded ends, so they are those moved to where it
    // starts: a beam's rays repeat their extents frame after frame.
    struct PenShape {
        int dx;
        int dy;
        std::vector<StageRect> runs;
    };
    const std::vector<StageRect>& ShapeOf(int dx, int dy);

    void MapStagePixels();
    QRect Fill(const StageRect& part, QRgb rgb);
    QRect Draw(float x, float y, const QString& text, QRgb colour);
    void Redraw();

    int width_;
    int height_;
    QFont font_;
    QRgb colour_;
    double factor_ = 1.0;
    QImage image_;
    DrawingRecord record_;
    // The shapes drawn lately, the oldest replaced first when full.
    std::vector<PenShape> shapes_;
    std::size_t next_shape_ = 0;
    // The first screen column and row of each stage column and row, and
    // one past the last.
    std::vector<int> screen_x_;
    std::vector<int> screen_y_;
};

}  // namespace hirei

#include "ui/qt/drawing/drawing_surface.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "core/colour.h"
#include "core/segment_raster.h"
#include "core/stage_scale.h"

namespace hirei {
namespace {

// Expects a font sized in pixels; one sized in points reports -1 and would end up at 1 pixel. The
// lower limit of 1 is there because Qt refuses a pixel size of zero or less.
QFont Scaled(const QFont& font, double factor) {
    QFont scaled = font;
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    return scaled;
}

// The rectangle a print can paint: its cell and its ink, with room for
// synthetic bold, which can reach a pixel or two past the metrics.
QRect PrintReach(QPoint top_left, const QString& text, const QFont& font, int slack) {
    const QFontMetrics metrics(font);
    const QPoint baseline = top_left + QPoint(0, metrics.ascent());
    const QRect cell(top_left, QSize(metrics.horizontalAdvance(text), metrics.height()));
    // The bounding rectangle is relative to the baseline, so it is moved there. Ink can overhang
    // the advance width, hence the union with the cell.
    const QRect ink = metrics.boundingRect(text).translated(baseline);
    return (cell | ink).adjusted(-slack, -slack, slack, slack);
}

// Enough for every short extent a frame draws, the beam's rays among them.
constexpr std::size_t kShapesKept = 32;
// Longer segments (axes, the graph's lines) are drawn once each.
constexpr int kLongestShape = 64;

// Joins the stamp to the run where it lies on the same rows, or on the
// same columns, and overlaps the run or lies beside it: then the two are one
// rectangle. False, with the run as it was, otherwise.
bool Extend(StageRect& run, const StageRect& stamp) {
    const int run_right = run.left + run.width;
    const int run_bottom = run.top + run.height;
    if (stamp.top == run.top && stamp.height == run.height && stamp.left <= run_right &&
        stamp.left + stamp.width >= run.left) {
        const int left = std::min(run.left, stamp.left);
        run.width = std::max(run_right, stamp.left + stamp.width) - left;
        run.left = left;
        return true;
    }
    if (stamp.left == run.left && stamp.width == run.width && stamp.top <= run_bottom &&
        stamp.top + stamp.height >= run.top) {
        const int top = std::min(run.top, stamp.top);
        run.height = std::max(run_bottom, stamp.top + stamp.height) - top;
        run.top = top;
        return true;
    }
    return false;
}

// The pen's pixels of a segment as RasterizeSegment gives them, its stamps
// on the same rows (or columns) joined: along a slanting segment the stamps
// overlap their neighbours, and a run of them is one rectangle, the same
// pixels in a fraction of the fills.
void ForEachRun(float x0, float y0, float x1, float y1, const std::function<void(const StageRect&)>& use) {
    StageRect run{0, 0, 0, 0};
    RasterizeSegment(x0, y0, x1, y1, [&](int left, int top, int width, int height) {
        const StageRect stamp{left, top, width, height};
        if (run.width > 0 && Extend(run, stamp)) return;
        if (run.width > 0) use(run);
        run = stamp;
    });
    if (run.width > 0) use(run);
}

QRgb ToQRgb(Colour colour) {
    const Rgb rgb = PaletteRgb(colour);
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

DrawingSurface::DrawingSurface(int width, int height, const QFont& font, const QColor& colour)
    : width_(width),
      height_(height),
      font_(font),
      colour_(colour.rgb()),
      image_(width, height, QImage::Format_RGB32),
      record_(width, height) {
    image_.fill(Qt::white);
    MapStagePixels();
}

void DrawingSurface::MapStagePixels() {
    // One entry more than there are columns, so that the last column's right edge can be looked up
    // as well.
    screen_x_.resize(static_cast<std::size_t>(width_) + 1);
    screen_y_.resize(static_cast<std::size_t>(height_) + 1);
    for (int q = 0; q <= width_; ++q) screen_x_[static_cast<std::size_t>(q)] = StagePixel(q, factor_);
    for (int q = 0; q <= height_; ++q) screen_y_[static_cast<std::size_t>(q)] = StagePixel(q, factor_);
}

void DrawingSurface::SetFactor(double factor) {
    if (factor == factor_) return;
    factor_ = factor;
    // The tables come first, because the replay in Redraw reads them through Fill.
    MapStagePixels();
    Redraw();
}

// Fills the screen pixels of stage pixels already clipped to the stage.
QRect DrawingSurface::Fill(const StageRect& part, QRgb rgb) {
    // Plain pointers: a beam is a few hundred 3 x 3 stamps every frame.
    QRgb* const screen = reinterpret_cast<QRgb*>(image_.bits());
    // Rows are stepped in whole pixels, while bytesPerLine counts bytes.
    const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const int left = screen_x_[static_cast<std::size_t>(part.left)];
    // The right edge is where the next stage column starts, so neighbours meet without gap or
    // overlap. If the table read 0, 2, 3, column 0 would fill screen columns 0 and 1, and column 1
    // only screen column 2.
    const int right = screen_x_[static_cast<std::size_t>(part.left + part.width)];
    const int top = screen_y_[static_cast<std::size_t>(part.top)];
    const int bottom = screen_y_[static_cast<std::size_t>(part.top + part.height)];
    for (int row = top; row < bottom; ++row) {
        QRgb* line = screen + row * stride;
        std::fill(line + left, line + right, rgb);
    }
    // A QRect built from two points includes its bottom-right point, hence the -1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

const std::vector<StageRect>& DrawingSurface::ShapeOf(int dx, int dy) {
    for (const PenShape& shape : shapes_) {
        if (shape.dx == dx && shape.dy == dy) return shape.runs;
    }
    PenShape shape{dx, dy, {}};
    ForEachRun(0, 0, static_cast<float>(dx), static_cast<float>(dy),
               [&shape](const StageRect& run) { shape.runs.push_back(run); });
    if (shapes_.size() < kShapesKept) {
        shapes_.push_back(std::move(shape));
        return shapes_.back().runs;
    }
    PenShape& replaced = shapes_[next_shape_];
    next_shape_ = (next_shape_ + 1) % kShapesKept;
    replaced = std::move(shape);
    return replaced.runs;
}

QRect DrawingSurface::Segment(float x, float y, float dx, float dy, Colour colour) {
    const QRgb rgb = ToQRgb(colour);
    QRect touched;
    const auto fill = [&](const StageRect& r) {
        const int left = std::max(r.left, 0);
        const int top = std::max(r.top, 0);
        const int right = std::min(r.left + r.width, width_);
        const int bottom = std::min(r.top + r.height, height_);
        if (right <= left || bottom <= top) return;
        const StageRect clipped{left, top, right - left, bottom - top};
        record_.Fill(clipped, colour);
        touched |= Fill(clipped, rgb);
    };
    const float x1 = x + dx;
    const float y1 = y + dy;
    const bool finite = std::isfinite(x) && std::isfinite(y) && std::isfinite(x1) && std::isfinite(y1);
    const int left = WholePixel(x);
    const int top = WholePixel(y);
    const int extent_x = WholePixel(x1) - left;
    const int extent_y = WholePixel(y1) - top;
    if (!finite || std::abs(extent_x) > kLongestShape || std::abs(extent_y) > kLongestShape) {
        ForEachRun(x, y, x1, y1, fill);
        return touched;
    }
    for (const StageRect& r : ShapeOf(extent_x, extent_y)) fill({r.left + left, r.top + top, r.width, r.height});
    return touched;
}

QRect DrawingSurface::FillRect(const StageRect& rect, Colour colour) {
    const QRect part = QRect(rect.left, rect.top, rect.width, rect.height).intersected(QRect(0, 0, width_, height_));
    if (part.isEmpty()) return {};
    const StageRect clipped{part.left(), part.top(), part.width(), part.height()};
    record_.Fill(clipped, colour);
    return Fill(clipped, ToQRgb(colour));
}

double DrawingSurface::PrintWidth(const QString& text) const { return QFontMetricsF(font_).horizontalAdvance(text); }

QRect DrawingSurface::Print(float x, float y, const QString& text, std::optional<Colour> colour) {
    // Glyphs of the scaled face stay within a few stage pixels of the
    // glyphs at the stage's own size.
    constexpr int kReachSlack = 4;
    const QRect reach = PrintReach(QPoint(WholePixel(x), WholePixel(y)), text, font_, kReachSlack);
    record_.Print(x, y, text.toStdString(), {reach.left(), reach.top(), reach.width(), reach.height()}, colour);
    return Draw(x, y, text, colour ? ToQRgb(*colour) : colour_);
}

QRect DrawingSurface::Draw(float x, float y, const QString& text, QRgb colour) {
    const QFont font = Scaled(font_, factor_);
    const QPoint top_left(StagePixel(WholePixel(x), factor_), StagePixel(WholePixel(y), factor_));
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawText(top_left + QPoint(0, QFontMetrics(font).ascent()), text);
    return PrintReach(top_left, text, font, 2).intersected(image_.rect());
}

void DrawingSurface::Redraw() {
    image_ = QImage(StagePixel(width_, factor_), StagePixel(height_, factor_), QImage::Format_RGB32);
    image_.fill(Qt::white);
    record_.Replay([this](StageRect part, Colour colour) { Fill(part, ToQRgb(colour)); },
                   [this](const DrawingRecord::Printed& print) {
                       Draw(print.x, print.y, QString::fromStdString(print.text),
                            print.colour ? ToQRgb(*print.colour) : colour_);
                   });
}

}  // namespace hirei

/*
 * Draws segments and texts into a picture at screen resolution and keeps what is needed to rebuild
 * it at another factor. Segment writes each stamp twice, into the stage-sized strokes_ and into
 * image_; Print draws into image_ and adds the text to prints_. Both take their number from the
 * one counter order_, and comparing a print's number with the one kept for a stage pixel tells
 * which of the two lies on top. Redraw restores the picture that way, and ForgetCoveredPrints
 * drops texts that no longer matter.
 */
#include "ui/qt/drawing_surface.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/colour.h"
#include "core/segment_raster.h"
#include "core/stage_scale.h"

namespace hirei {
namespace {

QFont Scaled(const QFont& font, double factor) {
    QFont scaled = font;
    scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    return scaled;
}

// The rectangle a print can paint: its cell and its ink, with room for
// synthetic bold, which can reach a pixel or two past the metrics.
QRect PrintReach(QPoint topLeft, const QString& text, const QFont& font, int slack) {
    const QFontMetrics metrics(font);
    const QPoint baseline = topLeft + QPoint(0, metrics.ascent());
    const QRect cell(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect ink = metrics.boundingRect(text).translated(baseline);
    return (cell | ink).adjusted(-slack, -slack, slack, slack);
}

// For each screen pixel along one side, the stage pixel that covers it.
std::vector<int> StagePixelsOf(int stagePixels, double factor) {
    // Each stage pixel fills the run from its own first screen pixel up to the next one's: starts
    // at 0, 2 and 4 give 0, 0, 1, 1. Where two starts coincide at a small factor, the stage pixel
    // gets no screen pixel.
    std::vector<int> of(static_cast<std::size_t>(StagePixel(stagePixels, factor)));
    for (int q = 0; q < stagePixels; ++q) {
        for (int p = StagePixel(q, factor); p < StagePixel(q + 1, factor); ++p) of[static_cast<std::size_t>(p)] = q;
    }
    return of;
}

}  // namespace

DrawingSurface::DrawingSurface(int width, int height)
    : width_(width),
      height_(height),
      image_(width, height, QImage::Format_RGB32),
      strokes_(width, height, QImage::Format_RGB32),
      stroke_order_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {
    image_.fill(Qt::white);
    strokes_.fill(Qt::white);
    MapStagePixels();
}

void DrawingSurface::MapStagePixels() {
    // One entry more than there are columns, so that the end of the last column can be read as the
    // start of a next one.
    screen_x_.resize(static_cast<std::size_t>(width_) + 1);
    screen_y_.resize(static_cast<std::size_t>(height_) + 1);
    for (int q = 0; q <= width_; ++q) screen_x_[static_cast<std::size_t>(q)] = StagePixel(q, factor_);
    for (int q = 0; q <= height_; ++q) screen_y_[static_cast<std::size_t>(q)] = StagePixel(q, factor_);
}

void DrawingSurface::SetFactor(double factor) {
    if (factor == factor_) return;
    factor_ = factor;
    // Segment writes into image_ at the positions in these tables without cutting them to the
    // picture, so tables and picture must change together.
    MapStagePixels();
    Redraw();
}

QRect DrawingSurface::Segment(float x, float y, float dx, float dy, Colour colour) {
    const Rgb palette = PaletteRgb(colour);
    const QRgb rgb = qRgb(palette.red, palette.green, palette.blue);
    const std::uint32_t order = ++order_;
    const QRect stage = strokes_.rect();
    // Plain pointers: a beam is a few hundred 3 x 3 stamps every frame.
    QRgb* const strokes = reinterpret_cast<QRgb*>(strokes_.bits());
    QRgb* const screen = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype screenStride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QRect touched;
    RasterizeSegment(x, y, x + dx, y + dy, [&](int left, int top, int width, int height) {
        const QRect part = QRect(left, top, width, height).intersected(stage);
        if (part.isEmpty()) return;
        for (int row = part.top(); row <= part.bottom(); ++row) {
            // Indexed by width_ and not by a stride: QImage aligns its rows to 32 bits, so rows of
            // 32-bit pixels have no padding.
            const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
            std::fill(strokes + at + part.left(), strokes + at + part.right() + 1, rgb);
            std::fill(stroke_order_.begin() + static_cast<std::ptrdiff_t>(at) + part.left(),
                      stroke_order_.begin() + static_cast<std::ptrdiff_t>(at) + part.right() + 1, order);
        }
        const int screenLeft = screen_x_[static_cast<std::size_t>(part.left())];
        // The entry after the last stage column is one past that column's screen pixels: with
        // starts at 0, 2, 4 and 6, stage columns 1 to 2 fill screen columns 2 to 5.
        const int screenRight = screen_x_[static_cast<std::size_t>(part.right()) + 1];
        const int screenTop = screen_y_[static_cast<std::size_t>(part.top())];
        const int screenBottom = screen_y_[static_cast<std::size_t>(part.bottom()) + 1];
        for (int row = screenTop; row < screenBottom; ++row) {
            QRgb* line = screen + row * screenStride;
            std::fill(line + screenLeft, line + screenRight, rgb);
        }
        touched |= QRect(QPoint(screenLeft, screenTop), QPoint(screenRight - 1, screenBottom - 1));
    });
    return touched;
}

QRect DrawingSurface::Print(float x, float y, const QString& text, const QFont& font, const QColor& colour) {
    const QPoint place(WholePixel(x), WholePixel(y));
    // Glyphs of the scaled face stay within a few stage pixels of the
    // glyphs at the stage's own size.
    constexpr int kReachSlack = 4;
    prints_.push_back({++order_, place, text, font, colour.rgb(), PrintReach(place, text, font, kReachSlack)});
    // Drawn before the clean-up below, which can move or erase the entries of prints_.
    const QRect touched = Draw(prints_.back());
    if (prints_.size() >= forget_at_) {
        ForgetCoveredPrints();
        // The next clean-up waits until the list has doubled, which keeps its cost per print
        // small: 40 texts left wait for 80, and 10 left wait for 64.
        forget_at_ = std::max<std::size_t>(64, 2 * prints_.size());
    }
    return touched;
}

QRect DrawingSurface::Draw(const PrintedText& print) {
    const QFont font = Scaled(print.font, factor_);
    const QPoint topLeft(StagePixel(print.place.x(), factor_), StagePixel(print.place.y(), factor_));
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(print.colour));
    painter.setBackgroundMode(Qt::TransparentMode);
    // drawText takes the baseline, so the ascent is added to the top left corner.
    painter.drawText(topLeft + QPoint(0, QFontMetrics(font).ascent()), print.text);
    return PrintReach(topLeft, print.text, font, 2).intersected(image_.rect());
}

void DrawingSurface::Redraw() {
    image_ = QImage(StagePixel(width_, factor_), StagePixel(height_, factor_), QImage::Format_RGB32);
    const std::vector<int> columnOf = StagePixelsOf(width_, factor_);
    const std::vector<int> rowOf = StagePixelsOf(height_, factor_);
    for (int row = 0; row < image_.height(); ++row) {
        const auto* strokes = reinterpret_cast<const QRgb*>(strokes_.constScanLine(rowOf[row]));
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        for (int column = 0; column < image_.width(); ++column) line[column] = strokes[columnOf[column]];
    }
    // The prints in their order, each undone again on the screen pixels
    // whose stage pixel a later segment painted over.
    for (const PrintedText& print : prints_) {
        // prints_ is in rising order, so a segment newer than this print is also newer than the
        // prints before it, and restoring its colour removes no text that should show.
        const QRect reach = Draw(print);
        for (int row = reach.top(); row <= reach.bottom(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
            const auto* strokes = reinterpret_cast<const QRgb*>(strokes_.constScanLine(rowOf[row]));
            const auto* orders =
                stroke_order_.data() + static_cast<std::size_t>(rowOf[row]) * static_cast<std::size_t>(width_);
            for (int column = reach.left(); column <= reach.right(); ++column) {
                // For print 5, a pixel whose last segment is number 3 keeps the glyph, and one
                // whose last segment is number 8 gets the stroke's colour back.
                if (orders[columnOf[column]] > print.order) line[column] = strokes[columnOf[column]];
            }
        }
    }
}

void DrawingSurface::ForgetCoveredPrints() {
    const QRect stage = strokes_.rect();
    // A print goes only when each stage pixel of its reach has a later segment; a smaller number,
    // 0 included, means the text can still show there. A print wholly off the stage has no pixel
    // to check and goes too.
    std::erase_if(prints_, [&](const PrintedText& print) {
        const QRect reach = print.reach.intersected(stage);
        for (int row = reach.top(); row <= reach.bottom(); ++row) {
            const auto* orders =
                stroke_order_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
            for (int column = reach.left(); column <= reach.right(); ++column) {
                if (orders[column] < print.order) return false;
            }
        }
        return true;
    });
}

}  // namespace hirei

#include "hand_drawn.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Distance between resampled outline points, and between the random knots
// of the wobble along the outline.
constexpr double kSampleStep = 1.5;
constexpr double kKnotSpacing = 22.0;
// Outlines shorter than this wobble less, so small details stay neat.
constexpr double kFullWobbleLength = 90.0;

double SmoothStep(double t) { return t * t * (3.0 - 2.0 * t); }

double Length(QPointF v) { return std::hypot(v.x(), v.y()); }

// The point at arc length s along a polyline with cumulative lengths.
QPointF PointAt(const QPolygonF& polyline, const std::vector<double>& cumulative, double s) {
    const auto upper = std::upper_bound(cumulative.begin(), cumulative.end(), s);
    const auto index =
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(upper - cumulative.begin(), 1, std::ssize(cumulative) - 1));
    const double start = cumulative[index - 1];
    const double span = cumulative[index] - start;
    const double t = span > 0.0 ? (s - start) / span : 0.0;
    return polyline[index - 1] + (polyline[index] - polyline[index - 1]) * t;
}

}  // namespace

HandDrawn::HandDrawn(QPainter& painter, std::uint32_t seed, double amplitude)
    : painter_(painter), state_(seed == 0 ? 1u : seed), amplitude_(amplitude) {}

// xorshift32: tiny, and its output is the same on every compiler, unlike
// the standard distributions.
double HandDrawn::NextUnit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

QPainterPath HandDrawn::Wobbled(const QPainterPath& path) {
    QPainterPath result;
    result.setFillRule(path.fillRule());
    for (const QPolygonF& polyline : path.toSubpathPolygons()) {
        if (polyline.size() < 2) {
            continue;
        }
        std::vector<double> cumulative{0.0};
        for (qsizetype i = 1; i < polyline.size(); ++i) {
            cumulative.push_back(cumulative.back() + Length(polyline[i] - polyline[i - 1]));
        }
        const double total = cumulative.back();
        if (total <= 0.0) {
            continue;
        }
        const bool closed = Length(polyline.first() - polyline.last()) < 0.01;
        const double amplitude = amplitude_ * std::min(1.0, total / kFullWobbleLength);

        // Random knots along the outline; a closed outline wraps round so
        // that it has no step where it starts and ends.
        const int knot_count = std::max(closed ? 3 : 1, static_cast<int>(std::lround(total / kKnotSpacing)));
        std::vector<double> knots;
        for (int i = 0; i < knot_count + (closed ? 0 : 1); ++i) {
            knots.push_back(NextUnit());
        }
        auto offset_at = [&](double s) {
            const double position = s / total * knot_count;
            const int before = std::min(static_cast<int>(position), knot_count - 1);
            const double t = SmoothStep(position - before);
            const double a = knots[static_cast<std::size_t>(before)];
            const double b = knots[static_cast<std::size_t>(closed ? (before + 1) % knot_count : before + 1)];
            return amplitude * (a + (b - a) * t);
        };

        const int samples = std::max(closed ? 8 : 2, static_cast<int>(std::ceil(total / kSampleStep)));
        QPolygonF shifted;
        // A closed outline's last sample would repeat its first.
        const int last = closed ? samples - 1 : samples;
        for (int i = 0; i <= last; ++i) {
            const double s = total * i / samples;
            // A closed outline takes its direction across the seam too.
            const double back = closed ? std::fmod(s - kSampleStep + total, total) : std::max(0.0, s - kSampleStep);
            const double ahead = closed ? std::fmod(s + kSampleStep, total) : std::min(total, s + kSampleStep);
            const QPointF tangent = PointAt(polyline, cumulative, ahead) - PointAt(polyline, cumulative, back);
            const double tangent_length = Length(tangent);
            const QPointF normal =
                tangent_length > 0.0 ? QPointF(-tangent.y(), tangent.x()) / tangent_length : QPointF();
            shifted << PointAt(polyline, cumulative, s) + normal * offset_at(s);
        }
        result.addPolygon(shifted);
        if (closed) {
            result.closeSubpath();
        }
    }
    return result;
}

void HandDrawn::Shape(const QPainterPath& outline, const QColor& fill, const QColor& ink, double width) {
    const QPainterPath path = Wobbled(outline);
    painter_.fillPath(path, fill);
    Trace(path, ink, width);
}

void HandDrawn::Stroke(const QPainterPath& path, const QColor& ink, double width) { Trace(Wobbled(path), ink, width); }

void HandDrawn::Trace(const QPainterPath& path, const QColor& ink, double width) {
    // Mitre joins: round joins leave dark specks beside the many short
    // segments of a wobbly outline.
    painter_.strokePath(path, QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
}

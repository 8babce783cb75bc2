#pragma once

#include <QColor>
#include <QPainterPath>

#include <cstdint>

class QPainter;

// Draws shapes with slightly wobbly outlines, as if traced by hand.
// The wobble comes from a fixed-seed generator, so the same sequence of
// calls always gives the same picture.
class HandDrawn {
public:
    // amplitude: the largest sideways shift of an outline, in pixels.
    HandDrawn(QPainter& painter, std::uint32_t seed, double amplitude);

    // A wobbly copy of the path; every call draws a fresh wobble.
    QPainterPath Wobbled(const QPainterPath& path);

    // Fills a wobbly copy of a closed outline and traces it.
    void Shape(const QPainterPath& outline, const QColor& fill, const QColor& ink, double width);

    // Traces a wobbly copy of a path with round ends, without filling it.
    void Stroke(const QPainterPath& path, const QColor& ink, double width);

    // Traces a path exactly as given, with the pen of every outline.
    void Trace(const QPainterPath& path, const QColor& ink, double width);

private:
    double NextUnit();

    QPainter& painter_;
    std::uint32_t state_;
    double amplitude_;
};

#pragma once

#include "core/port.h"

namespace hirei {

// The plane's place in the graph pane's pixels: the origin and the side of
// one grid step, the same across and up.
inline constexpr float kGraphOriginX = 196;
inline constexpr float kGraphOriginY = 280;
inline constexpr float kGraphCell = 28;

// Where a point of the plane lies in the pane, for a y step of step km.
float GraphPaneX(double minutes);
float GraphPaneY(double km, double step);

// What the axes measure: the 比例 lesson's minutes and km, the 反比例
// lesson's speed and minutes.
struct AxisNames {
    const char* x;
    const char* y;
};
inline constexpr AxisNames kProportionAxes{"x（分）", "y（km）"};
inline constexpr AxisNames kInverseAxes{"x（分速km）", "y（分）"};

// The pair of opposite quadrants a graph lies in: those of y = x (first and
// third) or those of y = -x (second and fourth). A line y = kx through the
// origin and a curve y = d / x lie in one pair, by the sign of k or d; the
// plane writes its values and the x axis's name in the other pair, where
// no dot, trace or curve of the graph can be.
enum class GraphDiagonal { Rising, Falling };
GraphDiagonal DiagonalOf(double k_or_d);

// The white plane: the grey grid, the black axes with their arrows and
// names, the origin and the values of every other grid line on both axes,
// all beside the graph's quadrants.
void DrawPlane(Port& port, double step, const AxisNames& names = kProportionAxes,
               GraphDiagonal diagonal = GraphDiagonal::Rising);

}  // namespace hirei

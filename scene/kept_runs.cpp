#include "scene/kept_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/graph_shape.h"
#include "scene/graph_marks.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

constexpr std::array<KeptRunStyle, kMostKeptRuns> kStyles{{
    {Colour::Blue, 12, 6},
    {Colour::Green, 4, 4},
    {Colour::Vermilion, 16, 4},
    {Colour::Purple, 2, 3},
}};
constexpr float kKeptLineWidth = 2;
constexpr float kKeptFormulaSize = 16;
// No glyph of a formula is wider than this many of its heights.
constexpr float kGlyphWidth = 0.62f;

struct Box {
    float left, top, right, bottom;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

constexpr float kPlaneLeft = kGraphOriginX - kGraphSteps * kGraphCell;
constexpr float kPlaneRight = kGraphOriginX + kGraphSteps * kGraphCell;
constexpr float kPlaneTop = kGraphOriginY - kGraphSteps * kGraphCell;
constexpr float kPlaneBottom = kGraphOriginY + kGraphSteps * kGraphCell;

// Where the plane's own texts stand: the current run's formula at the top
// left, the values along both axes and the axes' names.
constexpr std::array<Box, 5> kTaken{{
    {0, 20, 230, 60},
    {kPlaneLeft - 10, kGraphOriginY + 2, kPlaneRight + 30, kGraphOriginY + 24},
    {kGraphOriginX - 48, kPlaneTop - 10, kGraphOriginX - 1, kPlaneBottom + 10},
    {kPlaneRight - 40, kGraphOriginY - 32, kPlaneRight + 40, kGraphOriginY},
    {kGraphOriginX, kPlaneTop - 32, kGraphOriginX + 70, kPlaneTop},
}};

// The characters of a UTF-8 text.
std::size_t GraphTextLength(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Point {
    double x, y;
};

// The part of the line from a to b inside the plane, or nothing.
std::optional<std::pair<Point, Point>> Clipped(Point a, Point b, double step) {
    const double reach_y = kGraphSteps * step;
    double t0 = 0;
    double t1 = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Liang and Barsky's clip against the four edges.
    const std::array<std::pair<double, double>, 4> edges{
        {{-dx, a.x + kGraphSteps}, {dx, kGraphSteps - a.x}, {-dy, a.y + reach_y}, {dy, reach_y - a.y}}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return std::nullopt;
    }
    return std::make_pair(Point{a.x + t0 * dx, a.y + t0 * dy}, Point{a.x + t1 * dx, a.y + t1 * dy});
}

void DrawLine(Port& port, const KeptRun& run, double step) {
    const auto part = Clipped({run.from_x, run.k * run.from_x}, {run.to_x, run.k * run.to_x}, step);
    if (!part) return;
    const KeptRunStyle& style = StyleOf(run);
    const float x0 = GraphPaneX(part->first.x);
    const float y0 = GraphPaneY(part->first.y, step);
    const float dx = GraphPaneX(part->second.x) - x0;
    const float dy = GraphPaneY(part->second.y, step) - y0;
    const float length = std::hypot(dx, dy);
    if (length == 0) return;
    for (float at = 0; at < length; at += style.dash + style.gap) {
        const float end = std::min(at + style.dash, length);
        port.GraphDraw(LineShape(x0 + dx * at / length, y0 + dy * at / length, dx * (end - at) / length,
                                 dy * (end - at) / length, kKeptLineWidth, style.colour));
    }
}

bool InsidePane(const Box& b) {
    return b.left >= kPlaneLeft && b.right <= kPlaneRight + 30 && b.top >= kPlaneTop - 8 && b.bottom <= kPlaneBottom;
}

// The first place along the line, from its far end back, where the formula
// covers nothing already written.
std::optional<Box> FormulaPlace(const KeptRun& run, double step, const std::string& formula,
                                const std::vector<Box>& taken) {
    const float width = kGlyphWidth * kKeptFormulaSize * static_cast<float>(GraphTextLength(formula));
    constexpr int kTries = 24;
    for (int i = 0; i <= kTries; ++i) {
        const double x = run.to_x - (run.to_x - run.from_x) * i / kTries;
        if (std::fabs(x) > kGraphSteps || std::fabs(run.k * x) > kGraphSteps * step) continue;
        const float px = GraphPaneX(x);
        const float py = GraphPaneY(run.k * x, step);
        // Above the line on the side it climbs to, or below it.
        for (const float lift : {-1.0f, 1.0f}) {
            const float top = lift < 0 ? py - kKeptFormulaSize - 6 : py + 6;
            const Box right_of{px + 4, top, px + 4 + width, top + kKeptFormulaSize};
            const Box left_of{px - 4 - width, top, px - 4, top + kKeptFormulaSize};
            for (const Box& box : {left_of, right_of}) {
                if (!InsidePane(box)) continue;
                const auto covers = [&box](const Box& t) { return box.Overlaps(t); };
                if (std::none_of(taken.begin(), taken.end(), covers)) return box;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

const KeptRunStyle& StyleOf(const KeptRun& run) { return kStyles[run.style % kStyles.size()]; }

void Keep(KeptRuns& kept, KeptRun run) {
    std::erase_if(kept.runs, [&run](const KeptRun& r) { return r.k == run.k; });
    if (kept.runs.size() == kMostKeptRuns) kept.runs.erase(kept.runs.begin());
    // The style that no standing run has, the next in turn first.
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        const std::size_t style = (kept.next_style + i) % kStyles.size();
        const auto uses = [style](const KeptRun& r) { return r.style == style; };
        if (std::none_of(kept.runs.begin(), kept.runs.end(), uses)) {
            run.style = style;
            break;
        }
    }
    kept.next_style = (run.style + 1) % kStyles.size();
    kept.runs.push_back(std::move(run));
}

double KeptReach(const KeptRuns& kept) {
    double reach = 0;
    for (const KeptRun& run : kept.runs) {
        for (const double x : {run.from_x, run.to_x}) {
            const double on_plane = std::clamp(x, -static_cast<double>(kGraphSteps), static_cast<double>(kGraphSteps));
            reach = std::max(reach, std::fabs(run.k * on_plane));
        }
    }
    return reach;
}

void DrawKeptRuns(Port& port, const KeptRuns& kept, double step) {
    std::vector<Box> taken(kTaken.begin(), kTaken.end());
    for (const KeptRun& run : kept.runs) {
        DrawLine(port, run, step);
        for (double x : run.dot_xs) {
            if (std::fabs(x) > kGraphSteps || std::fabs(run.k * x) > kGraphSteps * step) continue;
            port.GraphDraw(DotShape(GraphPaneX(x), GraphPaneY(run.k * x, step), kGraphDotSize, StyleOf(run).colour));
        }
    }
    for (const KeptRun& run : kept.runs) {
        const std::string formula = GraphFormula(run.k);
        const std::optional<Box> place = FormulaPlace(run, step, formula, taken);
        if (!place) continue;
        taken.push_back(*place);
        port.GraphDraw(
            TextShape(place->left, (place->top + place->bottom) / 2, kKeptFormulaSize, Align::Left, formula));
    }
}

std::string KeptFormulas(const KeptRuns& kept) {
    std::string out;
    for (const KeptRun& run : kept.runs) {
        if (!out.empty()) out += "、";
        out += GraphFormula(run.k);
    }
    return out;
}

}  // namespace hirei

#include "scene/kept_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/graph_shape.h"
#include "core/stage_scale.h"
#include "scene/graph_marks.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

// Long dashes, dots, short dashes, and dashes and dots: a print in grey or
// a pupil who does not tell the colours apart still tells the lines apart.
// None is the current run's red trace.
constexpr std::array<KeptRunStyle, kMostKeptRuns> kStyles{{
    {Colour::Blue, Colour::BlueText, {16, 5, 16, 5}},
    {Colour::Green, Colour::GreenText, {3, 4, 3, 4}},
    {Colour::Vermilion, Colour::VermilionText, {8, 6, 8, 6}},
    {Colour::Purple, Colour::PurpleText, {14, 4, 3, 4}},
}};
constexpr float kKeptLineWidth = 3;
// A kept run's formula is as tall as the axes' names.
constexpr float kKeptFormulaSize = kGraphNameSize;
// The widest a character of the graph's texts may be, in its heights, in
// the proportional faces the front-ends choose: a blank or a point, a
// digit, a small or a capital Latin letter, a bracket of the axes' names,
// and the others (the minus sign "−", 分), which some faces set full width.
double CharacterWidth(char32_t c) {
    if (c == U' ' || c == U'.') return 0.32;
    if (c >= U'0' && c <= U'9') return 0.7;
    if (c >= U'a' && c <= U'z') return 0.56;
    if (c >= U'A' && c <= U'Z') return 0.9;
    if (c < 0x80) return 0.7;
    if (c == U'（' || c == U'）') return 0.62;
    return 1.0;
}
// The room left between a line and a text beside it or broken for it.
constexpr double kClearance = 3;
// Closer than this to the origin, a formula would stand beside every line.
constexpr double kNearOrigin = 2 * kGraphCell;

struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    Box Widened(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

constexpr double kReach = kGraphSteps * kGraphCell;
constexpr Box kPlane{kGraphOriginX - kReach, kGraphOriginY - kReach, kGraphOriginX + kReach, kGraphOriginY + kReach};
// A formula may reach right of the grid to the pane's edge, as the x axis's
// name does.
constexpr Box kFormulaRoom{kPlane.left, kPlane.top, kGraphWidth, kPlane.bottom};

// The room a text takes on the pane, at most.
Box TextBox(const GraphShape& text) {
    double width = 0;
    for (std::size_t at = 0; at < text.text.size();) {
        // The texts are the program's own, well-formed UTF-8.
        const auto lead = static_cast<unsigned char>(text.text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length && at + i < text.text.size(); ++i) {
            c = (c << 6) | (static_cast<unsigned char>(text.text[at + i]) & 0x3F);
        }
        width += CharacterWidth(c) * text.size;
        at += length;
    }
    double left = text.x;
    if (text.align == Align::Centre) left -= width / 2;
    if (text.align == Align::Right) left -= width;
    return {left, text.y - text.size / 2.0, left + width, text.y + text.size / 2.0};
}

struct Point {
    double x, y;
};

// A segment of the pane from a to b.
struct Segment {
    Point a, b;
    double Length() const { return std::hypot(b.x - a.x, b.y - a.y); }
    Point At(double t) const { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
};

// The part of a segment inside a box, as the fractions of its length where
// it enters and leaves (Liang and Barsky's clip), or nothing.
std::optional<std::pair<double, double>> Inside(const Segment& s, const Box& box) {
    double t0 = 0;
    double t1 = 1;
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const std::array<std::pair<double, double>, 4> edges{
        {{-dx, s.a.x - box.left}, {dx, box.right - s.a.x}, {-dy, s.a.y - box.top}, {dy, box.bottom - s.a.y}}};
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
    return std::make_pair(t0, t1);
}

// The line y = k x from minute from_x to to_x on the pane, cut at the
// plane's edge; nothing where none of it is on the plane.
std::optional<Segment> OnPlane(double k, double from_x, double to_x, double step) {
    const Segment whole{{GraphPaneX(from_x), GraphPaneY(k * from_x, step)},
                        {GraphPaneX(to_x), GraphPaneY(k * to_x, step)}};
    if (!std::isfinite(whole.a.y) || !std::isfinite(whole.b.y) || whole.Length() == 0) return std::nullopt;
    const auto part = Inside(whole, kPlane);
    if (!part) return std::nullopt;
    return Segment{whole.At(part->first), whole.At(part->second)};
}

std::vector<Box> BoxesOf(std::span<const GraphShape> texts) {
    std::vector<Box> boxes;
    for (const GraphShape& text : texts) boxes.push_back(TextBox(text));
    return boxes;
}

// Draws the dashes of a line, leaving out where it meets a text.
void DrawDashes(Port& port, const Segment& line, const KeptRunStyle& style, const std::vector<Box>& texts) {
    const double length = line.Length();
    // The stretches of the line, in pixels from its start, that texts take.
    std::vector<std::pair<double, double>> broken;
    for (const Box& text : texts) {
        if (const auto part = Inside(line, text.Widened(kClearance))) {
            broken.emplace_back(part->first * length, part->second * length);
        }
    }
    std::sort(broken.begin(), broken.end());
    const auto draw = [&](double from, double to) {
        if (to <= from) return;
        const Point a = line.At(from / length);
        const Point b = line.At(to / length);
        port.GraphDraw(LineShape(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x - a.x),
                                 static_cast<float>(b.y - a.y), kKeptLineWidth, style.colour));
    };
    for (double at = 0; at < length;) {
        for (std::size_t i = 0; i < style.pattern.size() && at < length; i += 2) {
            double from = at;
            const double to = std::min(at + style.pattern[i], length);
            for (const auto& [gap_from, gap_to] : broken) {
                if (gap_to <= from || gap_from >= to) continue;
                draw(from, gap_from);
                from = std::max(from, gap_to);
            }
            draw(from, to);
            at += style.pattern[i] + style.pattern[i + 1];
        }
    }
}

// The axes across the plane, which a formula keeps off as it keeps off lines.
constexpr std::array<Segment, 2> kAxes{{
    {{kPlane.left, kGraphOriginY}, {kPlane.right, kGraphOriginY}},
    {{kGraphOriginX, kPlane.top}, {kGraphOriginX, kPlane.bottom}},
}};

bool Crosses(const Box& box, const Segment& line) { return Inside(line, box.Widened(kClearance)).has_value(); }

// How far a point is from a segment, in pane pixels.
double Distance(const Point& p, const Segment& s) {
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double t = std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

bool Within(const Box& box, const Box& outer) {
    return box.left >= outer.left && box.right <= outer.right && box.top >= outer.top && box.bottom <= outer.bottom;
}

// The lines on the plane: the current run's across it, where it may yet go,
// and the kept runs' in their order.
struct Lines {
    std::optional<Segment> current;
    std::vector<Segment> kept;
    // The kept runs' dots, which no formula may hide.
    std::vector<Point> dots;
};

// How far a box is from a segment, in pane pixels: 0 where it runs through.
double Gap(const Box& box, const Segment& s) {
    if (Inside(s, box)) return 0;
    double gap = std::numeric_limits<double>::max();
    for (const Point& corner : {Point{box.left, box.top}, Point{box.right, box.top}, Point{box.left, box.bottom},
                                Point{box.right, box.bottom}}) {
        gap = std::min(gap, Distance(corner, s));
    }
    for (const Point& end : {s.a, s.b}) {
        const double dx = std::max({box.left - end.x, 0.0, end.x - box.right});
        const double dy = std::max({box.top - end.y, 0.0, end.y - box.bottom});
        gap = std::min(gap, std::hypot(dx, dy));
    }
    return gap;
}

// What spoils a formula's place, each far worse than all that come after
// it, so that the least bad place is the one that spoils the least of the
// first: its own line through it; the current run's line (drawn over it),
// an axis or a kept dot under it; another line nearer to it than its own,
// so that a class would read it as that line's; another kept line through
// it, which is broken for it; a place off its line's stretch, beyond its
// end; a place by the origin, where every line meets. Then, the least of
// them, how little room it leaves to the other lines and how far it stands
// from its own. Lines of close slopes leave no room between them for a
// text, and the axis's name and values take the room beside the lowest:
// there a formula breaks the line next to its own rather than stand nearer
// another.
constexpr double kOwnLineThrough = 1e6;
constexpr double kCovers = 1e5;
constexpr double kNearerOther = 1e4;
constexpr double kKeptLineThrough = 1e3;
constexpr double kOffItsStretch = 40;
constexpr double kByTheOrigin = 30;
// Room to the other lines beyond this much adds nothing.
constexpr double kEnoughRoom = 24;

double Fault(const Box& box, const Lines& lines, std::size_t own) {
    const Segment& line = lines.kept[own];
    const Point middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    const double own_gap = Gap(box, line);
    const double own_distance = Distance(middle, line);
    double fault = Crosses(box, line) ? kOwnLineThrough : 0;
    for (const Segment& axis : kAxes) fault += Crosses(box, axis) ? kCovers : 0;
    std::vector<Segment> others;
    for (std::size_t i = 0; i < lines.kept.size(); ++i) {
        if (i == own) continue;
        others.push_back(lines.kept[i]);
        fault += Crosses(box, lines.kept[i]) ? kKeptLineThrough : 0;
    }
    if (lines.current) {
        others.push_back(*lines.current);
        fault += Crosses(box, *lines.current) ? kCovers : 0;
    }
    double room = kEnoughRoom;
    for (const Segment& other : others) {
        // The eye goes to a text's middle to find its line.
        fault += Distance(middle, other) <= own_distance + kClearance ? kNearerOther : 0;
        room = std::min(room, Gap(box, other) - own_gap);
    }
    const Box around_dots = box.Widened(kGraphDotSize / 2.0);
    for (const Point& dot : lines.dots) {
        if (Within(Box{dot.x, dot.y, dot.x, dot.y}, around_dots)) fault += kCovers;
    }
    // Beside the line is along it: across or up the same stretch.
    const bool across = box.left < std::max(line.a.x, line.b.x) && box.right > std::min(line.a.x, line.b.x);
    const bool up = box.top < std::max(line.a.y, line.b.y) && box.bottom > std::min(line.a.y, line.b.y);
    if (!across && !up) fault += kOffItsStretch;
    if (std::hypot(middle.x - kGraphOriginX, middle.y - kGraphOriginY) < kNearOrigin) fault += kByTheOrigin;
    return fault + (kEnoughRoom - std::max(room, 0.0)) + own_gap / kEnoughRoom;
}

// A formula's place and how badly it reads there.
struct Place {
    Box box;
    double fault;
};

// Where a formula of this width and height goes beside its line
// (lines.kept[own]): beyond its end farthest from the origin, or over or
// under that end, or on either side of it anywhere along it; of those that
// cover no text and stay on the pane, the one with the least fault, or
// nothing where every place covers a text.
std::optional<Place> FormulaPlace(double width, double height, const std::vector<Box>& taken, const Lines& lines,
                                  std::size_t own) {
    const Segment& line = lines.kept[own];
    const auto from_origin = [](const Point& p) { return std::hypot(p.x - kGraphOriginX, p.y - kGraphOriginY); };
    const Segment outward = from_origin(line.a) > from_origin(line.b) ? Segment{line.b, line.a} : line;
    std::optional<Place> best;
    const auto consider = [&](const Box& box) {
        if (!Within(box, kFormulaRoom)) return;
        if (std::any_of(taken.begin(), taken.end(), [&box](const Box& t) { return box.Overlaps(t); })) return;
        const double fault = Fault(box, lines, own);
        if (!best || fault < best->fault) best = Place{box, fault};
    };
    const auto centred = [&](const Point& c) {
        return Box{c.x - width / 2, c.y - height / 2, c.x + width / 2, c.y + height / 2};
    };
    const double gap = kClearance * 2;
    const Point end = outward.b;
    const bool rightward = outward.b.x >= outward.a.x;
    // Beyond the end, level with it or up to a text's height above or
    // below, a little farther out at most; then over it and under it.
    for (const double up : {0.0, -0.25, 0.25, -0.5, 0.5, -0.75, 0.75, -1.0, 1.0}) {
        for (const double out : {gap, 2 * gap, 3 * gap}) {
            const double middle = end.y + up * height;
            consider(rightward ? Box{end.x + out, middle - height / 2, end.x + out + width, middle + height / 2}
                               : Box{end.x - out - width, middle - height / 2, end.x - out, middle + height / 2});
        }
    }
    consider({end.x - width / 2, end.y - gap - height, end.x + width / 2, end.y - gap});
    consider({end.x - width / 2, end.y + gap, end.x + width / 2, end.y + gap + height});
    // Along it, from its end back to the origin, on either side: pushed off
    // it square to it, as far as the box reaches that way, and off at a
    // corner as well.
    const double length = outward.Length();
    const Point normal{-(outward.b.y - outward.a.y) / length, (outward.b.x - outward.a.x) / length};
    const double reach = (width * std::fabs(normal.x) + height * std::fabs(normal.y)) / 2 + gap;
    constexpr int kTries = 32;
    for (int i = 0; i <= kTries; ++i) {
        const Point p = outward.At(1 - static_cast<double>(i) / kTries);
        for (const double side : {1.0, -1.0}) {
            for (const double farther : {0.0, gap, 2 * gap}) {
                const double by = side * (reach + farther);
                consider(centred({p.x + by * normal.x, p.y + by * normal.y}));
            }
        }
        for (const Box& box : {Box{p.x - gap - width, p.y - gap - height, p.x - gap, p.y - gap},
                               Box{p.x + gap, p.y - gap - height, p.x + gap + width, p.y - gap},
                               Box{p.x + gap, p.y + gap, p.x + gap + width, p.y + gap + height},
                               Box{p.x - gap - width, p.y + gap, p.x - gap, p.y + gap + height}}) {
            consider(box);
        }
    }
    return best;
}

// The places of the formulas of the kept lines, in their order, or nothing
// for one that finds none: placed one after another, each clear of those
// before, in the order that reads best of all orders.
std::vector<std::optional<Box>> FormulaPlaces(const std::vector<Box>& sizes, const std::vector<Box>& texts,
                                              const Lines& lines) {
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<std::optional<Box>> best;
    double best_fault = std::numeric_limits<double>::max();
    // No formula at all is worse than any place.
    constexpr double kNoPlace = 1e8;
    do {
        std::vector<Box> taken = texts;
        std::vector<std::optional<Box>> places(sizes.size());
        double fault = 0;
        for (const std::size_t i : order) {
            const Box& size = sizes[i];
            const auto place = FormulaPlace(size.right - size.left, size.bottom - size.top, taken, lines, i);
            if (!place) {
                fault += kNoPlace;
                continue;
            }
            fault += place->fault;
            places[i] = place->box;
            taken.push_back(place->box);
        }
        if (fault < best_fault) {
            best = places;
            best_fault = fault;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

bool Shown(const KeptRun& run, double current_k) { return run.k != current_k; }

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

void DrawKeptRuns(Port& port, const KeptRuns& kept, const KeptRunsPlane& plane) {
    const std::vector<Box> texts = BoxesOf(plane.texts);
    Lines lines{.current = OnPlane(plane.current_k, -kGraphSteps, kGraphSteps, plane.step), .kept = {}, .dots = {}};
    std::vector<const KeptRun*> drawn;
    std::vector<std::vector<Point>> dots;
    for (const KeptRun& run : kept.runs) {
        if (!Shown(run, plane.current_k)) continue;
        const auto line = OnPlane(run.k, run.from_x, run.to_x, plane.step);
        if (!line) continue;
        lines.kept.push_back(*line);
        drawn.push_back(&run);
        dots.emplace_back();
        for (const double x : run.dot_xs) {
            const Point p{GraphPaneX(x), GraphPaneY(run.k * x, plane.step)};
            if (!Within(Box{p.x, p.y, p.x, p.y}, kPlane)) continue;
            dots.back().push_back(p);
            lines.dots.push_back(p);
        }
    }
    std::vector<Box> sizes;
    for (const KeptRun* run : drawn)
        sizes.push_back(TextBox(TextShape(0, 0, kKeptFormulaSize, Align::Left, GraphFormula(run->k))));
    const std::vector<std::optional<Box>> places = FormulaPlaces(sizes, texts, lines);
    // Another kept line that a formula could not keep off is broken for it,
    // as for the plane's texts.
    std::vector<Box> breaks = texts;
    for (const std::optional<Box>& place : places) {
        if (place) breaks.push_back(*place);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const KeptRunStyle& style = StyleOf(*drawn[i]);
        DrawDashes(port, lines.kept[i], style, breaks);
        for (const Point& p : dots[i]) {
            port.GraphDraw(DotShape(static_cast<float>(p.x), static_cast<float>(p.y), kGraphDotSize, style.colour));
        }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::optional<Box>& place = places[i];
        if (!place) continue;
        const auto middle = static_cast<float>((place->top + place->bottom) / 2);
        port.GraphDraw(TextShape(static_cast<float>(place->left), middle, kKeptFormulaSize, Align::Left,
                                 GraphFormula(drawn[i]->k), StyleOf(*drawn[i]).text));
    }
}

std::string KeptFormulas(const KeptRuns& kept, double current_k) {
    std::string out;
    for (const KeptRun& run : kept.runs) {
        if (!Shown(run, current_k)) continue;
        if (!out.empty()) out += "、";
        out += GraphFormula(run.k);
    }
    return out;
}

}  // namespace hirei

/*
 * Keeps a list of the layout's elements other than controls and draws it in two ways: with a
 * painter, or by copying pixels straight into an image. Places in stage pixels are what everything
 * else is worked out from: a new factor derives screen boxes, fonts, pixmaps and dot pixels from
 * them afresh, while a move or a new text refreshes only the one box. Such changes draw nothing
 * themselves; the caller has to draw the screen pixels they return. Before composing an area the
 * caller asks Composes, since the image path leaves labels out.
 */
#include "ui/qt/elements/decorations.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/stage_scale.h"
#include "ui/qt/drawing/layout_to_qt.h"
#include "ui/qt/drawing/pixel_copy.h"
#include "ui/qt/drawing/window_font.h"

namespace hirei {
namespace {

QPixmap LoadPicture(const char* stem, int times) {
    QPixmap pixmap(QString::fromStdString(":/assets/" + PictureFile(stem, times)));
    // Qt reads "@2x" in a name as a picture for a screen of two device
    // pixels a pixel; here every pixel of the picture is a screen pixel.
    pixmap.setDevicePixelRatio(1);
    return pixmap;
}

// Halves round away from zero: 15 pixels at 1.5 are 22.5 and become 23.
int Scaled(int pixels, double factor) { return static_cast<int>(std::lround(pixels * factor)); }

// Every screen pixel whose centre lies inside the dot's circle; the circle
// sits on whole stage pixels of the dot's box.
std::vector<QPoint> DotPixels(const Element& dot, double factor) {
    const StageRect circle = DotCircle(dot);
    const int circle_left = circle.left - dot.place.left;
    const int left = StagePixel(circle_left, factor);
    // The difference of the two edges' screen positions, so that the right edge lands where
    // StagePixel puts it. The height is worked out another way and may differ, hence a radius for
    // each direction.
    const int width = StagePixel(circle_left + circle.width, factor) - left;
    const int height = StagePixel(circle.width, factor);
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    std::vector<QPoint> pixels;
    for (int row = 0; row < height; ++row) {
        const double dy = (row + 0.5 - ry) / ry;
        for (int column = 0; column < width; ++column) {
            const double dx = (column + 0.5 - rx) / rx;
            // At 5 by 5 pixels both radii are 2.5. In row 0, dy is -0.8; column 0 has dx -0.8 and
            // a sum of 1.28, so it stays out, while column 1 has dx -0.4 and a sum of 0.8 and is
            // in.
            if (dx * dx + dy * dy <= 1.0) pixels.emplace_back(left + column, row);
        }
    }
    return pixels;
}

// The rectangle is cut to the image first, so one that lies partly or wholly outside writes only
// what fits or nothing. The image must have 32-bit pixels, as each row is written as QRgb values.
void Fill(QImage& to, const QRect& rect, QRgb colour) {
    const QRect target = rect & to.rect();
    for (int row = target.top(); row <= target.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(to.scanLine(row));
        // QRect's right() is the last column inside, so the end of the range is one past it.
        std::fill(line + target.left(), line + target.right() + 1, colour);
    }
}

// The letters in the text colour, edged in white a tenth of their height
// wide, where the box's top-left text would stand.
void PaintOutlined(QPainter& painter, const Decorations::Item& item, const QColor& text_colour) {
    const QFontMetricsF metrics(item.font);
    QPainterPath letters;
    // addText places the baseline, not the top, so the ascent is added to bring the letters' top
    // to the box's top.
    letters.addText(QPointF(item.screen.left(), item.screen.top() + metrics.ascent()), item.font, item.text);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half of it falls inside the letters. The fill has to
    // come second to cover that half: at a height of 40 the pen is 4 wide and 2 of it stay in
    // sight.
    painter.strokePath(letters, QPen(Qt::white, metrics.height() / 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, text_colour);
}

}  // namespace

Decorations::Decorations() {
    for (const Element& e : StageElements()) {
        // Controls get no item, so looking one up through IndexOf throws. The items point at the
        // layout's own elements, which must outlive them.
        if (e.IsControl()) continue;
        Item item{&e, ToQRect(e.place), {}, QString::fromUtf8(e.text == nullptr ? "" : e.text), {}, {}};
        // Pictures show at their natural size, never stretched.
        if (e.kind == ElementKind::Picture) item.place.setSize(LoadPicture(e.picture, 1).size());
        item.shown = ShownIn(e, kInitialSubject);
        items_.push_back(item);
    }
    // The factor starts out as 1, so ZoomTo(1) would return at once and leave the items without
    // screen boxes, fonts and pixmaps; 0 makes it run.
    factor_ = 0;
    ZoomTo(1);
}

void Decorations::ZoomTo(double factor) {
    if (factor == factor_) return;
    factor_ = factor;
    border_ = std::max(1, StagePixel(1, factor));
    for (Item& item : items_) Zoom(item);
}

// Starts from the stage place each time, not from the last screen box, so rounding does not add up
// over many zooms. ZoomTo must have set factor_ before.
void Decorations::Zoom(Item& item) {
    const Element& e = *item.element;
    item.screen = ToScreen(item.place, factor_);
    // A font needs a size of at least one pixel, however small the factor. Elements without a font
    // size keep the default font.
    if (e.font.pixels > 0) item.font = WindowFont(std::max(1, Scaled(e.font.pixels, factor_)), e.font.bold);
    if (e.kind == ElementKind::Picture) {
        // The copy made for the factor, or the next larger one made smaller.
        const QPixmap source = LoadPicture(e.picture, PictureTimes(factor_));
        const QSize size(Scaled(item.place.width(), factor_), Scaled(item.place.height(), factor_));
        item.pixmap =
            source.size() == size ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The box takes the pixmap's exact size, so that Paint and ComposeItem can copy one pixel
        // to one pixel.
        item.screen.setSize(size);
        // Converted once per factor, so that composing a frame only has to copy.
        item.pixels = item.pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // There is one list for the dot, so the layout may hold only one element of this kind.
    if (e.kind == ElementKind::Dot) dot_ = DotPixels(e, factor_);
}

// Compares addresses, not contents: a copy of a layout element is not found and throws.
std::size_t Decorations::IndexOf(const Element& element) const {
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.element == &element; });
    if (found == items_.end()) throw std::logic_error(std::string("no decoration ") + element.name);
    return static_cast<std::size_t>(found - items_.begin());
}

QRect Decorations::PlaceOf(Picture picture) const { return ItemOf(ElementOf(picture)).place; }

std::pair<QRect, QRect> Decorations::Move(Picture picture, QPoint top_left) {
    Item& item = items_[IndexOf(ElementOf(picture))];
    const QRect was = item.screen;
    item.place.moveTopLeft(top_left);
    // Only the corner moves; the size stays the one Zoom took from the pixmap.
    item.screen.moveTopLeft(QPoint(StagePixel(top_left.x(), factor_), StagePixel(top_left.y(), factor_)));
    return {was, item.screen};
}

QRect Decorations::MoveElement(const Element& element, QPoint top_left) {
    Item& item = items_[IndexOf(element)];
    const QRect was = item.screen;
    item.place.moveTopLeft(top_left);
    item.screen = ToScreen(item.place, factor_);
    return was | item.screen;
}

QRegion Decorations::ShowSubject(Subject subject) {
    QRegion changed;
    for (Item& item : items_) {
        const bool shown = ShownIn(*item.element, subject);
        // Only items whose state flips count, so choosing the subject already shown returns an
        // empty region.
        if (shown != item.shown) changed += item.screen;
        item.shown = shown;
    }
    return changed;
}

QRect Decorations::SetText(const Element& label, const QString& text) {
    Item& item = items_[IndexOf(label)];
    // In stage pixels, with the font at the stage's own size.
    const QFontMetrics metrics(WindowFont(label.font.pixels, label.font.bold));
    // With a box 100 wide and an old text of 80 the room is 20, so a new text of 50 makes the box
    // 70 wide. The old text must be measured before it is replaced; the room then stays the same
    // over any number of changes.
    const int room = item.place.width() - metrics.horizontalAdvance(item.text);
    const QRect was = item.screen;
    item.text = text;
    item.place.setWidth(metrics.horizontalAdvance(text) + room);
    item.screen = ToScreen(item.place, factor_);
    return was | item.screen;
}

void Decorations::Paint(QPainter& painter, const QRect& part, const QColor& text_colour) const {
    for (const Item& item : items_) {
        const QRect shown = item.screen & part;
        if (shown.isEmpty() || !item.shown) continue;
        const Element& e = *item.element;
        switch (e.kind) {
            case ElementKind::Picture:
                // The source is the same rectangle counted from the picture's corner: for a
                // picture at (100, 50) and a shown part starting at (110, 60), copying starts at
                // its pixel (10, 10).
                painter.drawPixmap(shown, item.pixmap, shown.translated(-item.screen.topLeft()));
                break;
            case ElementKind::Shape:
                // A solid rectangle with a border inside its box that grows
                // with the factor.
                painter.fillRect(shown, ToQColor(e.border));
                painter.fillRect(item.screen.adjusted(border_, border_, -border_, -border_) & part, ToQColor(e.fill));
                break;
            case ElementKind::Label:
                // On a white box of its own, text at the top left, cut at
                // the box's edges; an outlined label on what lies beneath.
                if (!e.outlined) painter.fillRect(shown, Qt::white);
                // Restoring afterwards keeps the clip, font, pen and antialiasing set for a label
                // from reaching the items above it.
                painter.save();
                painter.setClipRect(shown, Qt::IntersectClip);
                if (e.outlined) {
                    PaintOutlined(painter, item, text_colour);
                } else {
                    painter.setFont(item.font);
                    painter.setPen(text_colour);
                    // Laid out in the whole box, not in the shown part, so the text stands still
                    // whichever part is painted; the clip does the cutting.
                    painter.drawText(item.screen, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, item.text);
                }
                painter.restore();
                break;
            case ElementKind::Dot:
                for (const QPoint& at : dot_) {
                    const QPoint pixel = item.screen.topLeft() + at;
                    if (shown.contains(pixel)) painter.fillRect(QRect(pixel, QSize(1, 1)), Qt::black);
                }
                break;
            case ElementKind::Area: break;
        }
    }
}

bool Decorations::Composes(const QRegion& area) const {
    return std::none_of(items_.begin(), items_.end(), [&](const Item& item) {
        return item.shown && item.element->kind == ElementKind::Label && area.intersects(item.screen);
    });
}

std::size_t Decorations::CoverOf(const QRect& part) const {
    std::size_t cover = items_.size();
    int covered = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const ElementKind kind = items_[i].element->kind;
        const QRect shared = items_[i].shown ? items_[i].screen & part : QRect();
        const int area = shared.width() * shared.height();
        // On equal areas the later item wins, as it lies higher and hides the earlier one. The
        // test for more than 0 keeps out items beside the part, which would otherwise equal the
        // starting value.
        if ((kind == ElementKind::Picture || kind == ElementKind::Shape) && area > 0 && area >= covered) {
            cover = i;
            covered = area;
        }
    }
    return cover;
}

void Decorations::Compose(QImage& target, QPoint offset, const QRect& part, const QImage& ground) const {
    // Where an opaque picture or shape lies, nothing beneath it shows: the
    // one that covers most of the part is copied without what it hides.
    const std::size_t cover = CoverOf(part);
    const QRect hidden = cover < items_.size() ? items_[cover].screen & part : QRect();
    // Without a cover, hidden is empty and the whole part is open. Otherwise the ground and the
    // items below the cover are drawn only in the strips around it.
    for (const QRect& open : QRegion(part).subtracted(hidden)) {
        CopyPixels(ground, open, target, open.topLeft() + offset);
        ComposeItems(0, target, offset, open);
    }
    // Starts at the cover itself, so that items higher in the stack still land on top of it.
    if (!hidden.isEmpty()) ComposeItems(cover, target, offset, hidden);
}

void Decorations::ComposeItems(std::size_t first, QImage& target, QPoint offset, const QRect& part) const {
    for (std::size_t i = first; i < items_.size(); ++i) ComposeItem(items_[i], target, offset, part);
}

// The offset is added to screen positions to get positions in the target: an image whose corner
// shows screen pixel (200, 100) needs (-200, -100).
void Decorations::ComposeItem(const Item& item, QImage& target, QPoint offset, const QRect& part) const {
    const QRect shown = item.screen & part;
    if (shown.isEmpty() || !item.shown) return;
    const Element& e = *item.element;
    switch (e.kind) {
        case ElementKind::Picture:
            CopyPixels(item.pixels, shown.translated(-item.screen.topLeft()), target, shown.topLeft() + offset);
            break;
        case ElementKind::Shape:
            Fill(target, shown.translated(offset), ToQColor(e.border).rgb());
            Fill(target, (item.screen.adjusted(border_, border_, -border_, -border_) & part).translated(offset),
                 ToQColor(e.fill).rgb());
            break;
        case ElementKind::Dot:
            for (const QPoint& at : dot_) {
                const QPoint pixel = item.screen.topLeft() + at;
                if (shown.contains(pixel)) Fill(target, QRect(pixel + offset, QSize(1, 1)), qRgb(0, 0, 0));
            }
            break;
        // A label is passed over without notice, which is why Composes has to be asked first.
        case ElementKind::Label:
        case ElementKind::Area: break;
    }
}

}  // namespace hirei

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <utility>
#include <vector>

#include "core/port.h"
#include "layout/layout.h"

class QPainter;

namespace hirei {

// The elements of the stage that take no input, painted by the stage itself
// from the layout: the pictures, the shapes, the labels and the dot, bottom
// of the stack first, all beneath the controls. Each keeps its place in
// stage pixels at every factor; the trains move and the direction label
// changes its text. Changes return the screen pixels they touched.
class Decorations {
public:
    struct Item {
        const Element* element;
        // Stage pixels, and the screen pixels at the factor.
        QRect place;
        QRect screen;
        // A label's text, at the label's font times the factor.
        QString text;
        QFont font;
        // A picture from the copy for the factor, at its natural size times
        // the factor, also as plain pixels.
        QPixmap pixmap;
        QImage pixels;
        // Whether the chosen lesson shows it.
        bool shown = true;
    };

    Decorations();

    void ZoomTo(double factor);
    // Everything that lies in the part, and nothing outside it; label texts
    // in text_colour.
    void Paint(QPainter& painter, const QRect& part, const QColor& text_colour) const;
    // The same pixels as Paint over ground (the stage's drawing, of the
    // stage's size), copied and filled by hand into an image of 32-bit
    // opaque pixels at offset, so that a frame needs no painter. Texts need
    // one: Composes says whether no label lies in the area.
    bool Composes(const QRegion& area) const;
    void Compose(QImage& target, QPoint offset, const QRect& part, const QImage& ground) const;

    // Bottom of the stack first.
    const std::vector<Item>& items() const { return items_; }
    const Item& ItemOf(const Element& element) const { return items_[IndexOf(element)]; }

    QRect PlaceOf(Picture picture) const;
    // Where the picture was and where it is now.
    std::pair<QRect, QRect> Move(Picture picture, QPoint top_left);
    // Moves an element's box; the screen pixels of before and after, joined.
    QRect MoveElement(const Element& element, QPoint top_left);
    // Shows the elements of one lesson and hides the other's; the screen
    // pixels that change.
    QRegion ShowSubject(Subject subject);
    // The label sizes itself to its text, keeping the room its layout gave
    // around the text it had. The screen pixels of before and after, joined.
    QRect SetText(const Element& label, const QString& text);

private:
    std::size_t IndexOf(const Element& element) const;
    // The opaque item that covers most of the part, or items_.size().
    std::size_t CoverOf(const QRect& part) const;
    void ComposeItems(std::size_t first, QImage& target, QPoint offset, const QRect& part) const;
    void ComposeItem(const Item& item, QImage& target, QPoint offset, const QRect& part) const;
    void Zoom(Item& item);

    double factor_ = 1;
    int border_ = 1;
    // The dot's black pixels, from the top left of its box on the screen.
    std::vector<QPoint> dot_;
    std::vector<Item> items_;
};

}  // namespace hirei

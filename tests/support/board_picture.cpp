/*
 * Turns drawing calls into what is left to see on the stage. Segments and fills end in Paint,
 * which keeps for each row the spans of pixels still owned by orange cards and drops the prints it
 * touches. Print compares a text's place with the cards to report a value written onto its own
 * card. The order of calls matters, as a later paint covers what came earlier.
 */
#include "support/board_picture.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

namespace hirei::testing {
namespace {

constexpr int kStageWidth = 1000;
constexpr int kStageHeight = 509;
constexpr int kEm = 27;
constexpr const char* kSign = "？";
constexpr float kSignWidth = 27;

// The edges are half open: rectangles that only touch, such as 0 to 27 and 27 to 54, do not
// overlap.
bool Overlap(const BoardPicture::Card& a, const BoardPicture::Card& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Same(const BoardPicture::Card& a, const BoardPicture::Card& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// A card stands over its value's text, an em high, as wide as the text and
// widened about its middle to hold the sign.
BoardPicture::Card CardOver(float x, float y, float text_width) {
    // A digit 13.5 wide at x = 100 has its middle at 106.75 and is widened to 27, from 93.25 to
    // 120.25; rounded outwards, the card spans 93 to 121.
    const float width = std::max(text_width, kSignWidth);
    const float middle = x + text_width / 2;
    const auto left = static_cast<int>(std::floor(middle - width / 2));
    const auto right = static_cast<int>(std::ceil(middle + width / 2));
    return {left, static_cast<int>(std::lround(y)), right - left, kEm};
}

}  // namespace

void BoardPicture::Segment(float x, float y, float dx, float dy, Colour) {
    if (dx != 0 && dy != 0) return;
    // Both ends are rounded before the pen's margin is added: from x = 100 with dx = 20 the paint
    // covers columns 99 to 121, 23 wide.
    const long x0 = std::lround(x);
    const long x1 = std::lround(x + dx);
    const long y0 = std::lround(y);
    const long y1 = std::lround(y + dy);
    const auto left = static_cast<int>(std::min(x0, x1) - 1);
    const auto top = static_cast<int>(std::min(y0, y1) - 1);
    Paint(left, top, static_cast<int>(std::abs(x1 - x0) + 3), static_cast<int>(std::abs(y1 - y0) + 3), 0);
}

void BoardPicture::Print(float x, float y, float width, const std::string& text) {
    if (text != kSign) {
        printed_.push_back({x, y, text});
        const Card own = CardOver(x, y, width);
        // A strip left of a card that a narrower one replaced hides nothing.
        const bool on_its_card = std::any_of(cards_.begin(), cards_.end(), [&own](const auto& card) {
            // More than half must show: of a 27 by 27 card, at least 365 of its 729 pixels.
            return Same(card.second.place, own) && 2 * card.second.pixels > static_cast<long>(own.width) * own.height;
        });
        if (on_its_card) {
            std::ostringstream out;
            out << x << " " << y << " [" << text << "]";
            leaks_.push_back(out.str());
        }
    }
    const bool again = std::any_of(prints_.begin(), prints_.end(), [&](const Printed& p) {
        return p.text.x == x && p.text.y == y && p.text.text == text;
    });
    if (again) return;
    const auto left = static_cast<int>(std::floor(x));
    const Card place{left, static_cast<int>(std::lround(y)), static_cast<int>(std::ceil(x + width)) - left, kEm};
    prints_.push_back({{x, y, text}, place});
}

void BoardPicture::Fill(int left, int top, int width, int height, Colour colour) {
    Paint(left, top, width, height, colour == Colour::Orange ? next_card_++ : 0);
}

void BoardPicture::Paint(int left, int top, int width, int height, int card) {
    // Only the stage's pixels show.
    const int right = std::min(left + width, kStageWidth);
    const int bottom = std::min(top + height, kStageHeight);
    left = std::max(left, 0);
    top = std::max(top, 0);
    width = right - left;
    height = bottom - top;
    // An orange fill wholly off the stage uses up a number but never becomes a card.
    if (width <= 0 || height <= 0) return;
    const Card area{left, top, width, height};
    std::erase_if(prints_, [&area](const Printed& p) { return Overlap(p.place, area); });
    // The entry starts with no pixels; the rows below add them, so the count is of what shows.
    if (card != 0) cards_[card] = {area, 0};
    for (int y = top; y < bottom; ++y) {
        std::vector<Span>& row = rows_[y];
        std::vector<Span> kept;
        for (const Span& s : row) {
            if (s.right <= left || s.left >= right) {
                kept.push_back(s);
                continue;
            }
            // A paint over 15 to 20 of a span 10 to 30 takes 5 pixels and leaves two pieces, 10 to
            // 15 and 20 to 30.
            const long covered = std::min(s.right, right) - std::max(s.left, left);
            orange_pixels_ -= covered;
            const auto owner = cards_.find(s.card);
            // A card leaves the map with its last pixel, so the number in a kept span still has
            // its entry.
            if ((owner->second.pixels -= covered) == 0) cards_.erase(owner);
            if (s.left < left) kept.push_back({s.left, left, s.card});
            if (s.right > right) kept.push_back({right, s.right, s.card});
        }
        if (card != 0) {
            kept.push_back({left, right, card});
            orange_pixels_ += width;
            cards_[card].pixels += width;
        }
        row = std::move(kept);
    }
}

std::vector<BoardPicture::Text> BoardPicture::Texts() const {
    std::vector<Text> out;
    for (const Printed& p : prints_) out.push_back(p.text);
    std::stable_sort(out.begin(), out.end(),
                     [](const Text& a, const Text& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    return out;
}

std::vector<BoardPicture::Card> BoardPicture::Cards(double share) const {
    std::vector<Card> out;
    for (const auto& [number, card] : cards_) {
        const long area = static_cast<long>(card.place.width) * card.place.height;
        // A share of 1 compares whole numbers exactly; below it the count must be greater, so 0
        // takes in any card still showing.
        if (share >= 1 ? card.pixels == area : static_cast<double>(card.pixels) > share * area) {
            out.push_back(card.place);
        }
    }
    return out;
}

}  // namespace hirei::testing

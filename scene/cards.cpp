#include "scene/cards.h"

#include <algorithm>
#include <cmath>

#include "core/print_font.h"

namespace hirei {
namespace {

void DrawCard(Port& port, const Card& card) {
    const StageRect& r = card.place;
    port.FillRect(r.left, r.top, r.width, r.height, Colour::Orange);
    const float sign_width = port.PrintWidth(kCardSign);
    port.Print(static_cast<float>(r.left) + (static_cast<float>(r.width) - sign_width) / 2, static_cast<float>(r.top),
               kCardSign);
}

bool Overlap(const StageRect& a, const StageRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The lifted card's place turns white; long values can reach into their
// neighbours' places, so the cards that overlap it, and those that overlap
// them, are drawn again in the order they were written, as the board showed
// them.
double Lift(Port& port, Cards& cards, Card& card) {
    card.lifted = true;
    const StageRect& r = card.place;
    port.FillRect(r.left, r.top, r.width, r.height, Colour::White);
    std::vector<bool> touched(cards.size());
    touched[static_cast<std::size_t>(&card - cards.data())] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            for (std::size_t j = 0; j < cards.size() && !touched[i]; ++j) {
                if (touched[j] && Overlap(cards[i].place, cards[j].place)) touched[i] = grew = true;
            }
        }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!touched[i]) continue;
        if (cards[i].lifted) {
            port.Print(cards[i].x, cards[i].y, cards[i].text);
        } else {
            DrawCard(port, cards[i]);
        }
    }
    return card.graph_x;
}

bool Contains(const StageRect& r, float x, float y) {
    return x >= static_cast<float>(r.left) && x < static_cast<float>(r.left + r.width) &&
           y >= static_cast<float>(r.top) && y < static_cast<float>(r.top + r.height);
}

}  // namespace

StageRect CardPlace(const Port& port, float x, float y, const std::string& text) {
    const float text_width = port.PrintWidth(text);
    const float width = std::max(text_width, port.PrintWidth(kCardSign));
    const float middle = x + text_width / 2;
    const auto left = static_cast<int>(std::floor(middle - width / 2));
    const auto right = static_cast<int>(std::ceil(middle + width / 2));
    const auto top = static_cast<int>(std::lround(y));
    return {left, top, right - left, kPrintPixels};
}

void WriteValue(Port& port, Cards& cards, bool hiding, CardRow row, double graph_x, float x, float y,
                const std::string& text) {
    const auto same_place = [&](const Card& c) { return c.row == row && c.x == x && c.y == y; };
    const auto found = std::find_if(cards.begin(), cards.end(), same_place);
    const bool lifted = found != cards.end() && found->lifted;
    if (found != cards.end()) cards.erase(found);
    if (!hiding || lifted) {
        // A lifted card stays lifted: its value prints as it would unhidden.
        if (lifted) cards.push_back({row, graph_x, x, y, text, CardPlace(port, x, y, text), true});
        port.Print(x, y, text);
        return;
    }
    // Written again, a card comes last in the order it is lifted in.
    cards.push_back({row, graph_x, x, y, text, CardPlace(port, x, y, text)});
    DrawCard(port, cards.back());
}

bool Covered(const Cards& cards, double graph_x) {
    bool covered = false;
    for (const Card& c : cards) {
        if (c.graph_x != graph_x) continue;
        if (c.lifted) return false;
        covered = true;
    }
    return covered;
}

std::optional<double> LiftCardAt(Port& port, Cards& cards, float x, float y) {
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!card->lifted && Contains(card->place, x, y)) return Lift(port, cards, *card);
    }
    return std::nullopt;
}

std::optional<double> LiftNextCard(Port& port, Cards& cards) {
    // The table's order: x, then the row, the number line's first.
    const auto before = [](const Card& a, const Card& b) {
        return a.graph_x != b.graph_x ? a.graph_x < b.graph_x : a.row < b.row;
    };
    Card* next = nullptr;
    for (Card& c : cards) {
        if (!c.lifted && (next == nullptr || before(c, *next))) next = &c;
    }
    if (next == nullptr) return std::nullopt;
    return Lift(port, cards, *next);
}

void LiftAllCards(Port& port, Cards& cards) {
    while (LiftNextCard(port, cards)) {
    }
}

void CoverLiftedCards(Port& port, Cards& cards, bool hiding) {
    if (!hiding) {
        std::erase_if(cards, [](const Card& c) { return c.lifted; });
        return;
    }
    // Every card again in the order written, so that overlapping cards lie
    // as they did.
    for (Card& c : cards) {
        c.lifted = false;
        DrawCard(port, c);
    }
}

void DropCards(Cards& cards, CardRow row) {
    std::erase_if(cards, [row](const Card& c) { return c.row == row; });
}

}  // namespace hirei

#include "scene/cards.h"

#include <algorithm>
#include <cmath>

#include "core/print_font.h"

namespace hirei {
namespace {

// How far right of a text's x one print reaches.
float RightOf(const Port& port, float x, const std::string& text) { return x + port.PrintWidth(text); }

void DrawCard(Port& port, const Card& card) {
    const StageRect& r = card.place;
    port.FillRect(r.left, r.top, r.width, r.height, Colour::Orange);
    const bool predicted = !card.prediction.empty();
    const std::string& shown = predicted ? card.prediction : std::string(kCardSign);
    const float x = static_cast<float>(r.left) + (static_cast<float>(r.width) - port.PrintWidth(shown)) / 2;
    if (predicted) {
        port.PrintInColour(x, static_cast<float>(r.top), shown, Colour::Pencil);
    } else {
        port.Print(x, static_cast<float>(r.top), shown);
    }
}

// A lifted card's value, and beside it what its check found: ○ when right;
// × and the prediction struck through when wrong; in words, without a mark,
// when the pupil wrote no number.
void DrawLifted(Port& port, const Card& card) {
    port.Print(card.x, card.y, card.text);
    if (!card.mark) return;
    float x = RightOf(port, card.x, card.text);
    switch (*card.mark) {
        case PredictionMark::Right: port.PrintInColour(x, card.y, kRightSign, Colour::Blue); break;
        case PredictionMark::Wrong: {
            port.PrintInColour(x, card.y, kWrongSign, Colour::Vermilion);
            x = RightOf(port, x, kWrongSign);
            port.PrintInColour(x, card.y, card.prediction, Colour::Pencil);
            const float middle = std::round(card.y + static_cast<float>(kPrintPixels) / 2);
            port.Segment(x, middle, port.PrintWidth(card.prediction), 0, Colour::Vermilion);
            break;
        }
        case PredictionMark::NotANumber: port.PrintInColour(x, card.y, kNotANumberWords, Colour::Pencil); break;
    }
}

bool Overlap(const StageRect& a, const StageRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

StageRect Around(const StageRect& a, const StageRect& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

// The stage pixels a card fills while down: its value's place, widened about
// its middle to hold its prediction.
StageRect DownPlace(const Port& port, const Card& card) {
    StageRect place = CardPlace(port, card.x, card.y, card.text);
    if (card.prediction.empty()) return place;
    const float width = port.PrintWidth(card.prediction);
    const float middle = static_cast<float>(place.left) + static_cast<float>(place.width) / 2;
    const auto left = static_cast<int>(std::floor(middle - width / 2));
    const auto right = static_cast<int>(std::ceil(middle + width / 2));
    return Around(place, {left, place.top, right - left, kPrintPixels});
}

// The stage pixels a lifted card's value and its marks reach.
StageRect LiftedPlace(const Port& port, const Card& card) {
    const StageRect place = DownPlace(port, card);
    if (!card.mark) return place;
    float right = RightOf(port, card.x, card.text);
    switch (*card.mark) {
        case PredictionMark::Right: right = RightOf(port, right, kRightSign); break;
        case PredictionMark::Wrong: right = RightOf(port, RightOf(port, right, kWrongSign), card.prediction); break;
        case PredictionMark::NotANumber: right = RightOf(port, right, kNotANumberWords); break;
    }
    const auto left = static_cast<int>(std::floor(card.x));
    return Around(place, {left, place.top, static_cast<int>(std::ceil(right)) - left, kPrintPixels});
}

// A card's place turns white and the card is drawn as it now is; long
// values can reach into their neighbours' places, so the cards that overlap
// it, and those that overlap them, are drawn again in the order they were
// written, as the board showed them.
void Redraw(Port& port, Cards& cards, Card& card, const StageRect& cleared) {
    port.FillRect(cleared.left, cleared.top, cleared.width, cleared.height, Colour::White);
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
            DrawLifted(port, cards[i]);
        } else {
            DrawCard(port, cards[i]);
        }
    }
}

double Lift(Port& port, Cards& cards, Card& card) {
    card.lifted = true;
    if (!card.prediction.empty()) card.mark = CheckPrediction(card.prediction, card.text);
    const StageRect down = card.place;
    card.place = LiftedPlace(port, card);
    Redraw(port, cards, card, Around(down, card.place));
    return card.graph_x;
}

// The table's order: x, then the row, the number line's first.
bool Before(const Card& a, const Card& b) { return a.graph_x != b.graph_x ? a.graph_x < b.graph_x : a.row < b.row; }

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
    // A prediction written on a card still down stays on it when a run at
    // the same speed writes the value again; a checked one stays with its
    // check.
    Card card{row, graph_x, x, y, text, {}, lifted};
    if (found != cards.end() && (hiding || lifted)) {
        card.prediction = found->prediction;
        if (lifted) card.mark = found->mark;
    }
    if (found != cards.end()) cards.erase(found);
    if (!hiding || lifted) {
        // A lifted card stays lifted: its value prints as it would unhidden.
        if (lifted) {
            card.place = LiftedPlace(port, card);
            cards.push_back(card);
            DrawLifted(port, card);
        } else {
            port.Print(x, y, text);
        }
        return;
    }
    // Written again, a card comes last in the order it is lifted in.
    card.place = DownPlace(port, card);
    cards.push_back(card);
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
    Card* card = CoveredCardAt(cards, x, y);
    if (card == nullptr) return std::nullopt;
    return Lift(port, cards, *card);
}

Card* NextCoveredCard(Cards& cards) {
    Card* next = nullptr;
    for (Card& c : cards) {
        if (!c.lifted && (next == nullptr || Before(c, *next))) next = &c;
    }
    return next;
}

std::optional<double> LiftNextCard(Port& port, Cards& cards) {
    Card* next = NextCoveredCard(cards);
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
        if (c.lifted) {
            c.lifted = false;
            c.prediction.clear();
            c.mark.reset();
            c.place = DownPlace(port, c);
        }
        DrawCard(port, c);
    }
}

Card* CardAtSpot(Cards& cards, const CardSpot& spot) {
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return SpotOf(c) == spot; });
    return found == cards.end() ? nullptr : &*found;
}

Card* CoveredCardAt(Cards& cards, float x, float y) {
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!card->lifted && Contains(card->place, x, y)) return &*card;
    }
    return nullptr;
}

Card* NextCardToPredict(Cards& cards) {
    Card* next = nullptr;
    for (Card& c : cards) {
        if (!c.lifted && c.prediction.empty() && (next == nullptr || Before(c, *next))) next = &c;
    }
    return next;
}

void WritePrediction(Port& port, Cards& cards, Card& card, std::string_view text) {
    if (card.lifted) return;
    const StageRect before = card.place;
    card.prediction = PredictionText(text);
    card.place = DownPlace(port, card);
    Redraw(port, cards, card, Around(before, card.place));
}

double LiftCard(Port& port, Cards& cards, Card& card) { return Lift(port, cards, card); }

std::vector<double> LiftPredictedCards(Port& port, Cards& cards) {
    std::vector<double> uncovered;
    for (;;) {
        Card* next = nullptr;
        for (Card& c : cards) {
            if (!c.lifted && !c.prediction.empty() && (next == nullptr || Before(c, *next))) next = &c;
        }
        if (next == nullptr) return uncovered;
        uncovered.push_back(Lift(port, cards, *next));
    }
}

void DropCards(Cards& cards, CardRow row) {
    std::erase_if(cards, [row](const Card& c) { return c.row == row; });
}

}  // namespace hirei

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/port.h"
#include "core/prediction.h"
#include "core/stage_scale.h"

namespace hirei {

// The board's rows whose values the hide box covers: the km under a tick
// and the table's distance; in the 反比例 lesson the table's times and the
// time of the run without a column. Its km are the track's scale, shown.
// For the same x they come in this order, the number line's first.
enum class CardRow { Km, Distance, Time, OffColumnTime };

// A value the board wrote under a card while the hide box was ticked: where
// its text stands, the card over it, and whether the card has been lifted.
struct Card {
    CardRow row;
    // The graph's x of the value: its minute in the 比例 lesson, the speed
    // in the 反比例 lesson.
    double graph_x;
    float x;
    float y;
    std::string text;
    StageRect place;
    bool lifted = false;
    // What a pupil wrote on the card while it was down, as the card shows
    // it; empty for none.
    std::string prediction;
    // What lifting the card found of its prediction; nothing when it held
    // none.
    std::optional<PredictionMark> mark;
};

// The board's cards, in the order the lesson last wrote their values: a
// card written later lies on top.
using Cards = std::vector<Card>;

inline constexpr const char* kCardSign = "？";
// Beside a lifted card's value: its prediction right, wrong, or not a
// number.
inline constexpr const char* kRightSign = "○";
inline constexpr const char* kWrongSign = "×";
// Short, so that it stays within its own column.
inline constexpr const char* kNotANumberWords = "数?";

// The stage pixels a card over a text printed at (x, y) fills: the text's
// width and the em height, widened about its middle to hold the sign.
StageRect CardPlace(const Port& port, float x, float y, const std::string& text);

// Where a card lies: its row and the place of its text. A card written
// again over the same value keeps its spot.
struct CardSpot {
    CardRow row;
    float x;
    float y;
    bool operator==(const CardSpot&) const = default;
};
inline CardSpot SpotOf(const Card& card) { return {card.row, card.x, card.y}; }
// The card at a spot, nothing when the board holds none there.
Card* CardAtSpot(Cards& cards, const CardSpot& spot);

// Prints a value of graph_x at (x, y); while hiding, covers it with a card
// instead, unless a card lifted there before showed it.
void WriteValue(Port& port, Cards& cards, bool hiding, CardRow row, double graph_x, float x, float y,
                const std::string& text);
// Whether cards cover the values of graph_x and none of its cards has been
// lifted: what the graph shows of it stays hidden while they do, as it
// would tell them.
bool Covered(const Cards& cards, double graph_x);

// Lifting a card prints its value in the card's place; each returns the
// graph x of the values it uncovered, for the lesson to show their graph.
// The card under stage point (x, y), the one written on top where cards
// overlap: nothing when no card is down there.
std::optional<double> LiftCardAt(Port& port, Cards& cards, float x, float y);
// The next card in the table's order: of those still down, the one of the
// smallest x, the number line's before the table's; nothing when none is.
std::optional<double> LiftNextCard(Port& port, Cards& cards);
void LiftAllCards(Port& port, Cards& cards);

// The card still down under stage point (x, y), the one on top where cards
// overlap; nothing when none is down there.
Card* CoveredCardAt(Cards& cards, float x, float y);
// The card still down that comes first in the table's order; nothing when
// none is.
Card* NextCoveredCard(Cards& cards);
// The card still down that comes first in the table's order among those
// that hold no prediction yet; nothing when each holds one.
Card* NextCardToPredict(Cards& cards);
// Writes a pupil's prediction on a card still down, in pencil over the
// card; a text with nothing to show leaves the card without a prediction.
void WritePrediction(Port& port, Cards& cards, Card& card, std::string_view text);
// Lifts a card still down: as LiftCardAt, checking its prediction if it
// holds one.
double LiftCard(Port& port, Cards& cards, Card& card);
// Lifts every card still down that holds a prediction, in the table's
// order; returns the graph x they uncovered.
std::vector<double> LiftPredictedCards(Port& port, Cards& cards);
// A start covers again what was lifted: while hiding, each lifted card goes
// down again over its value, a checked prediction gone with the check, so
// that the card asks afresh; otherwise the lifted cards are forgotten, and
// their values print when written again.
void CoverLiftedCards(Port& port, Cards& cards, bool hiding);
// Forgets the cards of a row the board has erased. The values they covered
// stay unseen: the lesson keeps them off its graph until they are shown.
void DropCards(Cards& cards, CardRow row);

}  // namespace hirei

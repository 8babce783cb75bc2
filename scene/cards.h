#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/port.h"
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
};

// The board's cards, in the order the lesson last wrote their values: a
// card written later lies on top.
using Cards = std::vector<Card>;

inline constexpr const char* kCardSign = "？";

// The stage pixels a card over a text printed at (x, y) fills: the text's
// width and the em height, widened about its middle to hold the sign.
StageRect CardPlace(const Port& port, float x, float y, const std::string& text);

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
// A start covers again what was lifted: while hiding, each lifted card goes
// down again over its value; otherwise the lifted cards are forgotten, and
// their values print when written again.
void CoverLiftedCards(Port& port, Cards& cards, bool hiding);
// Forgets the cards of a row the board has erased. The values they covered
// stay unseen: the lesson keeps them off its graph until they are shown.
void DropCards(Cards& cards, CardRow row);

}  // namespace hirei

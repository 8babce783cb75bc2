#pragma once

#include <string>
#include <vector>

#include "core/port.h"
#include "core/stage_scale.h"
#include "scene/graph.h"

namespace hirei {

// The board's rows whose values the hide box covers: the km under a tick
// and the table's distance; in the 反比例 lesson the table's times and the
// time of the run without a column. Its km are the track's scale, shown.
enum class CardRow { Km, Distance, Time, OffColumnTime };

// A value the board wrote under a card while the hide box was ticked: where
// its text stands, the card over it, and whether the card has been lifted.
struct Card {
    CardRow row;
    // The graph's x of the value: its minute, or the 反比例 lesson's speed.
    double minute;
    float x;
    float y;
    std::string text;
    StageRect place;
    bool lifted = false;
};

// The board's cards, in the order the lesson last wrote their values.
using Cards = std::vector<Card>;

inline constexpr const char* kCardSign = "？";

// The stage pixels a card over a text printed at (x, y) fills: the text's
// width and the em height, widened about its middle to hold the sign.
StageRect CardPlace(const Port& port, float x, float y, const std::string& text);

// Prints a minute's value at (x, y); while the hide box is ticked, covers it
// with a card instead, unless a card lifted there before showed it.
void WriteValue(Port& port, Cards& cards, CardRow row, double minute, float x, float y, const std::string& text);
// Whether cards cover the minute's values and none of its cards has been
// lifted: its graph dot stays hidden while they do, as it would tell them.
bool MinuteHidden(const Cards& cards, double minute);

// Lifting a card prints its value in the card's place and shows the graph
// dot of its minute. The card under stage point (x, y), the one written
// on top where cards overlap: false when no card is down there.
bool LiftCardAt(Port& port, Cards& cards, Graph& graph, float x, float y);
// The card first written of those still down: false when none is.
bool LiftNextCard(Port& port, Cards& cards, Graph& graph);
void LiftAllCards(Port& port, Cards& cards, Graph& graph);
// Forgets the lifted cards, so that their values are covered again when
// written again: a new run starts with every card down.
void ForgetLiftedCards(Cards& cards);
// Forgets the cards of a row the board has erased, showing the dots that
// only they hid.
void DropCards(Port& port, Cards& cards, Graph& graph, CardRow row);

}  // namespace hirei

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/colour.h"

namespace hirei::testing {

// What the class sees of the stage, kept from the drawing calls alone: the
// prints that no paint has covered since, and the cards, each an orange
// fill of which some pixel still shows. A segment paints as the 3-pixel pen
// does; the beam's slanted rays are left out, as they never reach the board.
class BoardPicture {
public:
    struct Text {
        float x;
        float y;
        std::string text;
    };
    struct Card {
        int left;
        int top;
        int width;
        int height;
    };

    void Segment(float x, float y, float dx, float dy, Colour colour);
    // A print's glyphs, width pixels wide and an em high.
    void Print(float x, float y, float width, const std::string& text);
    void Fill(int left, int top, int width, int height, Colour colour);

    // The whole prints, top row first and then from the left, each once.
    std::vector<Text> Texts() const;
    // Every print but the cards' sign, in order, covered since or not.
    const std::vector<Text>& Written() const { return printed_; }
    // The cards of which more than a share of the pixels show, or any: 1
    // leaves only the cards that show whole.
    std::vector<Card> Cards(double share = 0) const;
    std::vector<Card> WholeCards() const { return Cards(1); }
    bool AnyCard() const { return orange_pixels_ > 0; }
    // The prints of a value onto its own card while most of the card still
    // showed: a value the card should hide, written where the class can
    // read it.
    const std::vector<std::string>& Leaks() const { return leaks_; }

private:
    // A run of pixels on one row that card number `card` painted last.
    struct Span {
        int left;
        int right;
        int card;
    };
    struct Item {
        Card place;
        long pixels;
    };
    struct Printed {
        Text text;
        Card place;
    };

    // Paints a rectangle for card number `card`, or with anything else when
    // it is 0.
    void Paint(int left, int top, int width, int height, int card);

    std::map<int, std::vector<Span>> rows_;
    std::map<int, Item> cards_;
    std::vector<Printed> prints_;
    std::vector<Text> printed_;
    std::vector<std::string> leaks_;
    long orange_pixels_ = 0;
    int next_card_ = 1;
};

}  // namespace hirei::testing

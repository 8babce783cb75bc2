#pragma once

#include <emscripten/val.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/port.h"
#include "layout/layout.h"

namespace hirei::web {

// The elements of the stage that the program reads, changes or listens to.
struct PageElements {
    emscripten::val stage = emscripten::val::undefined();
    emscripten::val canvas = emscripten::val::undefined();
    // The graph pane's canvas, beside the stage rather than on it; hidden
    // until the graph box is ticked.
    emscripten::val graph = emscripten::val::undefined();
    // One element per Control: a button, a check box or option input, the
    // speed box's text or the clock box.
    std::vector<emscripten::val> controls;
    emscripten::val east_train = emscripten::val::undefined();
    emscripten::val west_train = emscripten::val::undefined();
    emscripten::val direction_label = emscripten::val::undefined();
    // The speed box's list: the button that opens it, the list and its
    // items, and the see-through cover that closes it on a click elsewhere.
    emscripten::val speed_drop = emscripten::val::undefined();
    emscripten::val speed_list = emscripten::val::undefined();
    std::vector<emscripten::val> speed_items;
    emscripten::val speed_cover = emscripten::val::undefined();
    emscripten::val full_screen_button = emscripten::val::undefined();
    emscripten::val key_card = emscripten::val::undefined();
    emscripten::val ended = emscripten::val::undefined();
    // The four pictures with the stems of their files, and how many times
    // their natural size the files shown are.
    std::vector<std::pair<emscripten::val, std::string>> pictures;
    int picture_times = 0;
    // The narrow arrangement's rows of controls under the stage, and whether
    // it is shown: the elements it holds then, each with the mark of its
    // place on the stage, and the overlays that lie over the whole page then.
    emscripten::val deck = emscripten::val::undefined();
    bool narrow = false;
    std::vector<std::pair<emscripten::val, emscripten::val>> deck_nodes;

    emscripten::val& control(Control c) { return controls[static_cast<std::size_t>(c)]; }
    const emscripten::val& control(Control c) const { return controls[static_cast<std::size_t>(c)]; }
    emscripten::val& picture(Picture p) { return p == Picture::EastTrain ? east_train : west_train; }
};

// Gives the speed box's list these items, leaving the rest of its places
// hidden.
void ShowSpeedItems(PageElements& page, std::span<const char* const> items);
// The page element that shows an element of the layout, which is hidden
// while the other lesson is chosen.
emscripten::val SubjectNode(const Element& e);

// Shows the pictures from the files made for this many device pixels per
// stage pixel, as the desktop window does (PictureTimes).
void ShowPicturesFor(PageElements& page, double device_scale);

// Shows the stage's controls on the stage, or, narrow, in the deck's rows
// under it (DeckRows), with the speed list, its cover and the ended state
// over the whole page.
void Arrange(PageElements& page, bool narrow);

// Creates a page element for every element of the layout (layout/layout.h)
// in the stage element, at its place, with its font, text, accessible name,
// initial value, stacking and tab order, and the page's own: the full-screen
// button and the overlays (the speed list, the key card, the ended state),
// and beside the stage the graph pane's canvas.
// Each element's id is its element's name, such as "ResetButton",
// "EastOption", "PointALabel" or "EastTrain".
PageElements BuildPage(const emscripten::val& stage);

}  // namespace hirei::web

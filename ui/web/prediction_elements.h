#pragma once

#include <emscripten/val.h>

#include <string>

#include "core/stage_scale.h"

namespace hirei::web {

// The page's elements for pupils' predictions, made beside the layout's:
// the input over a card, with a numeric keyboard on tablets, and the live
// region that says each result to screen readers.
class PredictionElements {
public:
    explicit PredictionElements(const emscripten::val& stage);

    emscripten::val& input() { return input_; }
    void Open(const StageRect& place, const std::string& text);
    void Close();
    bool IsOpen() const;
    // Whether the input has the focus: a blur handled late, after another
    // card's input opened, must not keep that one's text.
    bool HasFocus() const;
    std::string Text() const;
    // The tally label's text, hidden while empty; said, when not empty, is
    // read out.
    void ShowTally(const std::string& tally, const std::string& said);

    // The focus kind the input names in data-keys: the page takes only
    // Enter, Esc and ↓ from it.
    static constexpr const char* kFocusKind = "prediction";

private:
    emscripten::val input_;
    emscripten::val said_;
    emscripten::val tally_;
};

}  // namespace hirei::web

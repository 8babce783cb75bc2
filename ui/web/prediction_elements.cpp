/*
 * Makes and drives the elements with which a pupil types a prediction and hears its result. The
 * constructor adds a hidden input and an unseen status region to the stage and looks up the tally
 * label by id, so the label must be in the document by then to be found. Open places, fills and
 * focuses the input, and Close only hides it, so Text still returns what was typed until the next
 * Open. ShowTally writes to the label and the region independently.
 */
#include "ui/web/prediction_elements.h"

#include <algorithm>

#include "core/prediction.h"
#include "layout/layout.h"

using emscripten::val;

namespace hirei::web {
namespace {

std::string Px(int v) { return std::to_string(v) + "px"; }

val Document() { return val::global("document"); }

}  // namespace

PredictionElements::PredictionElements(const val& stage)
    : input_(Document().call<val>("createElement", val("input"))),
      said_(Document().call<val>("createElement", val("div"))),
      tally_(Document().call<val>("getElementById", val(PredictionTally().name))) {
    input_.set("id", val("PredictionInput"));
    input_.set("type", val("text"));
    // Tablets show their keyboard of digits, the point and the minus.
    input_.call<void>("setAttribute", val("inputmode"), val("decimal"));
    input_.call<void>("setAttribute", val("autocomplete"), val("off"));
    input_.call<void>("setAttribute", val("aria-label"), val(std::string("予想")));
    // Limits what is typed, not what a script sets: the text given to Open is not cut to this
    // length.
    input_.set("maxLength", static_cast<int>(kLongestPrediction));
    input_["dataset"].set("keys", val(kFocusKind));
    val style = input_["style"];
    style.set("position", val("absolute"));
    style.set("boxSizing", val("border-box"));
    style.set("padding", val("0"));
    style.set("textAlign", val("center"));
    style.set("fontSize", val(Px(kPrintFont.pixels)));
    style.set("fontWeight", val("bold"));
    style.set("zIndex", val("10"));
    // Open, Close and IsOpen all work through this attribute. An inline display style on the input
    // would override it and keep the input visible.
    input_.set("hidden", true);
    stage.call<void>("appendChild", input_);

    said_.set("id", val("PredictionSaid"));
    said_.call<void>("setAttribute", val("role"), val("status"));
    said_.call<void>("setAttribute", val("aria-live"), val("polite"));
    // Read out, not seen: the tally on the stage shows what a pupil sees.
    val said_style = said_["style"];
    said_style.set("position", val("absolute"));
    said_style.set("width", val("1px"));
    said_style.set("height", val("1px"));
    said_style.set("overflow", val("hidden"));
    // Clipped rather than hidden, since screen readers skip a hidden element and would not
    // announce its changes.
    said_style.set("clipPath", val("inset(50%)"));
    said_style.set("whiteSpace", val("nowrap"));
    stage.call<void>("appendChild", said_);
    if (!tally_.isNull()) tally_.set("hidden", true);
}

void PredictionElements::Open(const StageRect& place, const std::string& text) {
    // Wide enough for what a pupil writes, however narrow the card.
    constexpr int kNarrowest = 64;
    const int width = std::max(place.width, kNarrowest);
    val style = input_["style"];
    // Keeps the input centred on the card when it is widened: a card at left 100 and 40 wide gets
    // an input 64 wide at 100 + (40 - 64) / 2 = 88, so both have their middle at 120.
    style.set("left", val(Px(place.left + (place.width - width) / 2)));
    style.set("top", val(Px(place.top)));
    style.set("width", val(Px(width)));
    style.set("height", val(Px(place.height)));
    input_.set("value", val(text));
    // Must come before the focus call, as a hidden element cannot take the focus.
    input_.set("hidden", false);
    val options = val::object();
    options.set("preventScroll", true);
    input_.call<void>("focus", options);
    input_.call<void>("select");
}

void PredictionElements::Close() { input_.set("hidden", true); }

bool PredictionElements::IsOpen() const { return !input_["hidden"].as<bool>(); }

bool PredictionElements::HasFocus() const { return Document()["activeElement"].strictlyEquals(input_); }

std::string PredictionElements::Text() const { return input_["value"].as<std::string>(); }

void PredictionElements::ShowTally(const std::string& tally, const std::string& said) {
    if (!tally_.isNull()) {
        tally_.set("textContent", val(tally));
        tally_.set("hidden", tally.empty());
    }
    // An empty text leaves the last announcement in the region instead of clearing it.
    if (!said.empty()) said_.set("textContent", val(said));
}

}  // namespace hirei::web

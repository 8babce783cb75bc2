#include "ui/web/web_port.h"

#include <emscripten.h>

#include <limits>

#include "core/segment_raster.h"
#include "layout/layout.h"
#include "ui/web/clock_text.h"
#include "ui/web/event_queue.h"

using emscripten::val;

namespace hirei::web {
namespace {

std::string Px(int v) { return std::to_string(v) + "px"; }

// Shorter than any wait the browser can make: a pass of the pump this soon
// after the program resumed has nothing new to take.
constexpr double kFreshPassMs = 0.25;

}  // namespace

// A train's shift on its own layer, by the picture's number (the order of
// Module.pictureStyles): numbers in, the style's text made here, so that a
// frame hands the page no string.
// clang-format off
EM_JS(void, ShowPicturePlace, (int picture, int left, int top), {
    Module.pictureStyles[picture].transform = "translate(" + left + "px, " + top + "px)";
});
// clang-format on

// clang-format off
EM_JS(void, ShowEndedState, (), {
    const ended = document.getElementById("Ended");
    ended.hidden = false;
    // The lesson starts afresh in place of the ended one, not as one more
    // page in the tab's history.
    ended.addEventListener("submit", (event) => {
        event.preventDefault();
        location.replace(location.href);
    });
    document.getElementById("StartAgainButton").focus();
});
// clang-format on

WebPort::WebPort(PageElements& page, StageCanvas& canvas, GraphCanvas& graph,
                 std::function<void(const val&)> handle_event, std::function<void()> refit,
                 std::function<void(const std::string&)> show_share)
    : page_(page),
      canvas_(canvas),
      graph_(graph),
      predictions_(page.stage),
      handle_event_(std::move(handle_event)),
      refit_(std::move(refit)),
      show_share_(std::move(show_share)) {
    enabled_.fill(true);
    val styles = val::array();
    for (const Picture picture : {Picture::EastTrain, Picture::WestTrain}) {
        const StageRect& place = ElementOf(picture).place;
        PlaceOf(picture) = {place.left, place.top};
        styles.call<void>("push", page_.picture(picture)["style"]);
    }
    val::global("Module").set("pictureStyles", styles);
    SpeedTextChanged();
    DistanceChanged();
}

void WebPort::DistanceChanged() { distance_text_ = page_.control(Control::DistanceBox)["value"].as<std::string>(); }

void WebPort::SetDistanceItem(int item) {
    page_.control(Control::DistanceBox).set("selectedIndex", item);
    DistanceChanged();
}

void WebPort::ShowSubject(Subject subject) {
    for (const Element& e : StageElements()) {
        if (e.subject) SubjectNode(e).set("hidden", !ShownIn(e, subject));
    }
}

void WebPort::SetSpeedItems(std::span<const char* const> items, int shown) {
    speed_items_ = items;
    speed_item = shown;
    ShowSpeedItems(page_, items);
    page_.control(Control::SpeedBox).set("value", val(items[static_cast<std::size_t>(shown)]));
    SpeedTextChanged();
}

void WebPort::SetPointB(int x) {
    for (const Element& e : StageElements()) {
        if (!IsPointBMark(e)) continue;
        Element moved = e;
        moved.place = PointBPlace(e, x);
        const StageRect box = e.kind == ElementKind::Dot ? DotCircle(moved) : moved.place;
        val::global("document").call<val>("getElementById", val(e.name))["style"].set("left", Px(box.left));
    }
}

void WebPort::SetShown(Control control, bool shown) { SubjectNode(ElementOf(control)).set("hidden", !shown); }

bool WebPort::IsShown(Control control) const { return !SubjectNode(ElementOf(control))["hidden"].as<bool>(); }

void WebPort::OpenPredictionInput(const StageRect& place, const std::string& text) { predictions_.Open(place, text); }

void WebPort::ClosePredictionInput() { predictions_.Close(); }

void WebPort::SetPredictionTally(const std::string& tally, const std::string& said) {
    predictions_.ShowTally(tally, said);
}

void WebPort::Segment(float x, float y, float dx, float dy, Colour colour) { canvas_.Segment(x, y, dx, dy, colour); }

void WebPort::Print(float x, float y, const std::string& text) { canvas_.Print(x, y, text); }

void WebPort::PrintInColour(float x, float y, const std::string& text, Colour colour) {
    canvas_.Print(x, y, text, colour);
}

float WebPort::PrintWidth(const std::string& text) const { return canvas_.PrintWidth(text); }

void WebPort::FillRect(int left, int top, int width, int height, Colour colour) {
    canvas_.FillRect({left, top, width, height}, colour);
}

void WebPort::ShowGraph(bool shown) {
    page_.graph.set("hidden", !shown);
    refit_();
}

void WebPort::ClearGraph() { graph_.Clear(); }

void WebPort::GraphDraw(const GraphShape& shape) { graph_.Draw(shape); }

void WebPort::SetGraphDescription(const std::string& text) {
    page_.graph.call<void>("setAttribute", val("aria-description"), val(text));
}

float WebPort::PictureLeft(Picture picture) const { return static_cast<float>(PlaceOf(picture).left); }

float WebPort::PictureTop(Picture picture) const { return static_cast<float>(PlaceOf(picture).top); }

void WebPort::SetPictureLeft(Picture picture, float left) {
    PlaceOf(picture).left = WholePixel(left);
    ShowPlace(picture);
}

void WebPort::SetPictureTop(Picture picture, float top) {
    PlaceOf(picture).top = WholePixel(top);
    ShowPlace(picture);
}

// A train moves every frame: as a shift of its own layer, the browser moves
// it without laying out or painting the page again.
void WebPort::ShowPlace(Picture picture) {
    const Place& place = PlaceOf(picture);
    ShowPicturePlace(static_cast<int>(picture), place.left, place.top);
}

void WebPort::SetEnabled(Control control, bool enabled) {
    enabled_[static_cast<std::size_t>(control)] = enabled;
    page_.control(control).set("disabled", !enabled);
    // The speed box's list button is part of the box.
    if (control == Control::SpeedBox) page_.speed_drop.set("disabled", !enabled);
}

bool WebPort::IsEnabled(Control control) const { return enabled_[static_cast<std::size_t>(control)]; }

void WebPort::SetFocus(Control control) {
    val options = val::object();
    options.set("preventScroll", true);
    page_.control(control).call<void>("focus", options);
}

void WebPort::SetCheckValue(Control box, int value) { page_.control(box).set("checked", value != 0); }

int WebPort::CheckValue(Control box) const { return page_.control(box)["checked"].as<bool>() ? 1 : 0; }

Direction WebPort::SelectedDirection() const {
    return page_.control(Control::EastOption)["checked"].as<bool>() ? Direction::East : Direction::West;
}

std::string WebPort::SpeedText() const { return speed_text_; }

void WebPort::SetSpeedText(const std::string& text) {
    page_.control(Control::SpeedBox).set("value", val(text));
    SpeedTextChanged();
}

void WebPort::SpeedTextChanged() { speed_text_ = page_.control(Control::SpeedBox)["value"].as<std::string>(); }

void WebPort::SetClockText(const std::string& text) {
    // Most frames write the text the box already shows.
    if (text == clock_text_) return;
    clock_text_ = text;
    ShowClockText(page_.control(Control::ClockBox), text);
}

void WebPort::SetDirectionLabel(const std::string& text) { page_.direction_label.set("textContent", val(text)); }

void WebPort::SetTitle(const std::string& text) { val::global("document").set("title", val(text)); }

void WebPort::HandleQueuedEvents() {
    // Most frames find the queue empty.
    while (HasQueuedEvent()) handle_event_(NextEvent());
}

void WebPort::PumpEvents() {
    // The browser queues input only while the program is suspended, and every
    // resumption takes the queue: a pass just after one finds nothing new, so
    // it need not let the browser run again. A loop of passes still does.
    if (NowMs() - resumed_ms_ >= kFreshPassMs) {
        canvas_.Flush();
        YieldToBrowser();
        resumed_ms_ = NowMs();
    }
    HandleQueuedEvents();
}

void WebPort::PumpEventsUntil(double deadline_ms) {
    HandleQueuedEvents();
    canvas_.Flush();
    if (NowMs() < deadline_ms) {
        // The timer is set for the deadline itself and wakes a little after
        // it; the frames' schedule makes that up in the next waits. A timer
        // set early would pass the rest of every frame in quick resumptions,
        // which cost the page as much as a busy wait.
        SuspendUntilEventOr(deadline_ms);
        resumed_ms_ = NowMs();
    }
    HandleQueuedEvents();
}

void WebPort::HoldInput(bool held) { HoldQueuedInput(held); }

void WebPort::EndProgram() {
    canvas_.Flush();
    // The browser has its keys back, F5 among them.
    TakeNoKeys();
    // The ended page stands in for the closed window, the graph's pane with it.
    ShowGraph(false);
    ShowEndedState();
    // Every handler and wait on the stack stays where it is for good, so no
    // handler runs after this; the page offers to start again, and still
    // fits the window when it turns.
    ended_ = true;
    for (;;) PumpEventsUntil(std::numeric_limits<double>::infinity());
}

double WebPort::NowMs() const { return emscripten_get_now(); }

}  // namespace hirei::web

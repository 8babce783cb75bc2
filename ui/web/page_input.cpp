#include "ui/web/page_input.h"

#include <emscripten.h>

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "lesson/dispatch.h"
#include "ui/web/event_queue.h"
#include "ui/web/full_screen.h"
#include "ui/web/stage_fit.h"

using emscripten::val;

namespace hirei::web {
namespace {

constexpr const char* kCtrl = "Ctrl+";

// The focus kinds that elements name in data-keys; anything else is "other".
constexpr std::array<std::pair<KeyFocus, const char*>, 5> kFocusKinds{{
    {KeyFocus::Button, "button"},
    {KeyFocus::Choice, "choice"},
    {KeyFocus::SpeedText, "speed"},
    {KeyFocus::ClockBox, "clock"},
    {KeyFocus::Other, "other"},
}};

KeyFocus FocusOfKind(const std::string& kind) {
    for (const auto& [focus, name] : kFocusKinds) {
        if (kind == name) return focus;
    }
    return KeyFocus::Other;
}

// The browser zooms the page itself and the stage always fits the window,
// so the zoom keys stay the browser's; in full screen the browser takes Esc
// itself to leave it.
bool PageCarriesOut(const KeyCommand& command) {
    const auto* view = std::get_if<ViewCommand>(&command);
    return view == nullptr || *view == ViewCommand::ToggleFullScreen || *view == ViewCommand::ShowKeyCard;
}

// What the queue neither holds nor delays (event_queue.h).
std::optional<AtOnce> AtOnceOf(const KeyCommand& command) {
    if (const auto* control = std::get_if<Control>(&command); control && EndsProgram(*control)) {
        return AtOnce::EndsProgram;
    }
    if (command == KeyCommand(ViewCommand::ToggleFullScreen)) return AtOnce::TogglesFullScreen;
    return std::nullopt;
}

// What the 共有 view's elements name in data-keys.
constexpr const char* kShareFocusKind = "share";

// The speed box's text keeps these for its list: Enter picks the item typed,
// the arrows the item before or after, Esc closes the list.
constexpr std::array<const char*, 4> kSpeedTextKeys{"Enter", "ArrowUp", "ArrowDown", "Escape"};

}  // namespace

PageInput::PageInput(Lesson& lesson, WebPort& port, PageElements& page, StageCanvas& canvas, GraphCanvas& graph,
                     ShareView& share)
    : lesson_(lesson), port_(port), page_(page), canvas_(canvas), graph_(graph), share_(share) {}

void PageInput::Listen() {
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        if (control != Control::SpeedBox && control != Control::ClockBox && control != Control::DistanceBox) {
            QueueEvents(page_.control(control), "click");
        }
    }
    // The browser's list reports a pick, and nothing for a click that
    // only opens it.
    QueueEvents(page_.control(Control::DistanceBox), "change");
    for (const val* element :
         {&page_.canvas, &page_.speed_drop, &page_.speed_cover, &page_.full_screen_button, &page_.key_card}) {
        QueueEvents(*element, "click");
    }
    InstallFullScreen();
    // Where the browser has no full screen, the button would do nothing.
    page_.full_screen_button.set("hidden", !HasFullScreen());
    ClickAtOnce(page_.full_screen_button["id"].as<std::string>(), AtOnce::TogglesFullScreen);
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        if (EndsProgram(control)) ClickAtOnce(page_.control(control)["id"].as<std::string>(), AtOnce::EndsProgram);
    }
    for (const val& item : page_.speed_items) QueueEvents(item, "click");
    QueueEvents(page_.control(Control::SpeedBox), "input");
    QueueEvents(val::global("window"), "keydown");
    QueueEvents(port_.predictions().input(), "blur");
    QueueEvents(val::global("window"), "resize");

    for (const auto& [focus, kind] : kFocusKinds) {
        std::vector<std::string> names;
        for (const KeyBinding& binding : KeyBindings()) {
            const auto command = CommandForKey(binding.key, binding.ctrl(), focus);
            if (!command || !PageCarriesOut(*command)) continue;
            const std::string name = (binding.ctrl() ? kCtrl : "") + std::string(binding.key);
            names.push_back(name);
            if (const auto use = AtOnceOf(*command)) KeyAtOnce(kind, name, *use);
        }
        if (focus == KeyFocus::SpeedText) names.insert(names.end(), kSpeedTextKeys.begin(), kSpeedTextKeys.end());
        TakeKeys(kind, names);
    }
    // In the 共有 view the lesson's keys do nothing and Esc closes it; Tab,
    // Enter, Space and copying stay the browser's.
    std::vector<std::string> share_keys{"Escape"};
    for (const KeyBinding& binding : KeyBindings()) {
        share_keys.push_back((binding.ctrl() ? kCtrl : "") + std::string(binding.key));
    }
    TakeKeys(kShareFocusKind, share_keys);
    // The prediction input keeps every other key for typing.
    TakeKeys(PredictionElements::kFocusKind, {"Enter", "Escape", "ArrowDown"});
}

void PageInput::Handle(const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (port_.HasEnded() && type != "resize") return;
    if (type == "click" && event["target"].strictlyEquals(page_.canvas)) {
        ClickDrawing(event);
    } else if (type == "click") {
        Click(event["target"]["id"].as<std::string>());
    } else if (type == "keydown" && event["hireiFocus"].as<std::string>() == PredictionElements::kFocusKind) {
        PredictionKey(event["hireiKey"].as<std::string>());
    } else if (type == "blur") {
        PredictionLeft();
    } else if (type == "keydown") {
        Key(event);
    } else if (type == "input") {
        port_.SpeedTextChanged();
    } else if (type == "change") {
        port_.DistanceChanged();
        Dispatch(lesson_, Control::DistanceBox);
    } else if (type == "resize") {
        FitStage();
    }
}

void PageInput::FitStage() {
    const PageScales scales = FitPage(page_);
    canvas_.SetScale(scales.stage);
    graph_.SetScale(scales.graph);
    ShowPicturesFor(page_, scales.stage);
    share_.Fit();
}

void PageInput::Click(const std::string& id) {
    // Any click closes the key card and does nothing else.
    if (key_card_shown_) {
        ShowKeyCard(false);
        return;
    }
    if (id == "SpeedDrop") {
        // The list is the speed box's, and does nothing while it is disabled.
        if (port_.IsEnabled(Control::SpeedBox)) ShowSpeedList(!speed_list_shown_);
        return;
    }
    if (id == "SpeedCover") {
        ShowSpeedList(false);
        return;
    }
    for (std::size_t i = 0; i < port_.SpeedItemsShown().size(); ++i) {
        if (id == page_.speed_items[i]["id"].as<std::string>()) {
            PickSpeed(static_cast<int>(i));
            return;
        }
    }
    for (int c = 0; c < kControlCount; ++c) {
        if (id == page_.controls[static_cast<std::size_t>(c)]["id"].as<std::string>()) {
            ClickControl(static_cast<Control>(c));
            return;
        }
    }
}

void PageInput::ClickDrawing(const val& event) {
    if (key_card_shown_) {
        ShowKeyCard(false);
        return;
    }
    // The canvas is the whole stage, shown at the fit's scale.
    const val box = page_.canvas.call<val>("getBoundingClientRect");
    const double width = box["width"].as<double>();
    const double height = box["height"].as<double>();
    if (width <= 0 || height <= 0) return;
    const double x = (event["clientX"].as<double>() - box["left"].as<double>()) * kStageWidth / width;
    const double y = (event["clientY"].as<double>() - box["top"].as<double>()) * kStageHeight / height;
    DispatchStageClick(lesson_, static_cast<float>(x), static_cast<float>(y));
}

void PageInput::PredictionKey(const std::string& key) {
    PredictionElements& input = port_.predictions();
    if (!input.IsOpen()) return;
    if (key == "Escape") {
        DispatchPredictionCancelled(lesson_);
    } else if (key == "Enter") {
        DispatchPrediction(lesson_, input.Text());
    } else if (key == "ArrowDown") {
        DispatchPrediction(lesson_, input.Text());
        LiftNextCard(lesson_);
    }
}

void PageInput::PredictionLeft() {
    // The focus moved away (a tap elsewhere): what was typed is kept. A blur
    // of an input the lesson has since closed or opened again is not.
    PredictionElements& input = port_.predictions();
    if (input.IsOpen() && !input.HasFocus()) DispatchPrediction(lesson_, input.Text());
}

void PageInput::ClickControl(Control control) {
    // A click queued before its control was disabled does nothing, as a
    // click on a disabled control would.
    if (!port_.IsEnabled(control)) return;
    val& element = page_.control(control);
    const std::string type = element["type"].as<std::string>();
    if (type == "checkbox") {
        element.set("checked", !element["checked"].as<bool>());
    } else if (type == "radio") {
        // Only the option that becomes selected reports.
        if (element["checked"].as<bool>()) return;
        element.set("checked", true);
    }
    Dispatch(lesson_, control);
}

void PageInput::Key(const val& event) {
    const bool auto_repeat = event["repeat"].as<bool>();
    // Any key closes the key card and does nothing else; a key held from
    // before the card showed leaves it shown.
    if (key_card_shown_) {
        if (!auto_repeat) ShowKeyCard(false);
        return;
    }
    std::string name = event["hireiKey"].as<std::string>();
    if (share_.Shown()) {
        if (name == "Escape") share_.Hide();
        return;
    }
    const KeyFocus focus = FocusOfKind(event["hireiFocus"].as<std::string>());
    const bool ctrl = name.starts_with(kCtrl);
    if (ctrl) name.erase(0, std::string(kCtrl).size());
    if (!ctrl && focus == KeyFocus::SpeedText && SpeedTextKey(name)) return;
    const auto taken = TakeKey(name, ctrl, focus, auto_repeat);
    if (!taken || !taken->acts) return;
    if (const auto* control = std::get_if<Control>(&taken->command)) {
        PressControl(lesson_, *control);
    } else if (std::holds_alternative<BoardCommand>(taken->command)) {
        LiftNextCard(lesson_);
    } else if (taken->command == KeyCommand(ViewCommand::ShowKeyCard)) {
        ShowKeyCard(true);
    }
}

bool PageInput::SpeedTextKey(const std::string& key) {
    const auto list = port_.SpeedItemsShown();
    const int items = static_cast<int>(list.size());
    if (key == "Enter") {
        const std::string text = port_.SpeedText();
        for (int i = 0; i < items; ++i) {
            if (text == list[static_cast<std::size_t>(i)]) PickSpeed(i);
        }
        return true;
    }
    if (key == "ArrowDown") {
        if (port_.speed_item + 1 < items) PickSpeed(port_.speed_item + 1);
        return true;
    }
    if (key == "ArrowUp") {
        if (port_.speed_item > 0) PickSpeed(port_.speed_item - 1);
        return true;
    }
    if (key == "Escape") {
        ShowSpeedList(false);
        return true;
    }
    return false;
}

void PageInput::PickSpeed(int item) {
    port_.speed_item = item;
    page_.control(Control::SpeedBox).set("value", val(port_.SpeedItemsShown()[static_cast<std::size_t>(item)]));
    port_.SpeedTextChanged();
    ShowSpeedList(false);
    Dispatch(lesson_, Control::SpeedBox);
}

void PageInput::ShowSpeedList(bool shown) {
    // The list's keys are those of the speed box's text.
    if (shown) port_.SetFocus(Control::SpeedBox);
    speed_list_shown_ = shown;
    page_.speed_list.set("hidden", !shown);
    page_.speed_cover.set("hidden", !shown);
    for (std::size_t i = 0; i < page_.speed_items.size(); ++i) {
        page_.speed_items[i].call<void>("setAttribute", val("aria-selected"),
                                        val(static_cast<int>(i) == port_.speed_item ? "true" : "false"));
    }
}

void PageInput::ShowKeyCard(bool shown) {
    key_card_shown_ = shown;
    page_.key_card.set("hidden", !shown);
    TakeEveryKey(shown);
}

}  // namespace hirei::web

#include "ui/web/page_input.h"

#include <emscripten.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "lesson/dispatch.h"
#include "ui/web/event_queue.h"
#include "ui/web/stage_fit.h"

using emscripten::val;

namespace hirei::web {
namespace {

// The browser's names of the lesson's keys (KeyboardEvent.key, letters in
// lower case).
constexpr std::array<std::pair<Key, const char*>, 16> kKeyNames{{
    {Key::F1, "F1"},
    {Key::F5, "F5"},
    {Key::F11, "F11"},
    {Key::Escape, "Escape"},
    {Key::PageDown, "PageDown"},
    {Key::PageUp, "PageUp"},
    {Key::Home, "Home"},
    {Key::B, "b"},
    {Key::Period, "."},
    {Key::G, "g"},
    {Key::K, "k"},
    {Key::Down, "ArrowDown"},
    {Key::Q, "q"},
    {Key::Plus, "+"},
    {Key::Minus, "-"},
    {Key::Zero, "0"},
}};

constexpr const char* kCtrl = "Ctrl+";

// The focus kinds that elements name in data-keys; anything else is "other".
constexpr std::array<std::pair<KeyFocus, const char*>, 4> kFocusKinds{{
    {KeyFocus::Button, "button"},
    {KeyFocus::SpeedText, "speed"},
    {KeyFocus::ClockBox, "clock"},
    {KeyFocus::Other, "other"},
}};

// The lesson's key for a key name as the queue writes it, Ctrl+ taken off.
std::optional<Key> KeyOfName(const std::string& name) {
    for (const auto& [key, text] : kKeyNames) {
        if (name == text) return key;
    }
    return std::nullopt;
}

KeyFocus FocusOfKind(const std::string& kind) {
    for (const auto& [focus, name] : kFocusKinds) {
        if (kind == name) return focus;
    }
    return KeyFocus::Other;
}

// The browser zooms the page itself and the stage always fits the window,
// so the zoom keys stay the browser's; in full screen the browser takes Esc
// itself to leave it.
bool PageCarriesOut(KeyCommand command) {
    return command != KeyCommand::ZoomIn && command != KeyCommand::ZoomOut && command != KeyCommand::ZoomReset &&
           command != KeyCommand::LeaveFullScreen;
}

// The speed box's text keeps these for its list: Enter picks the item typed,
// the arrows the item before or after, Esc closes the list.
constexpr std::array<const char*, 4> kSpeedTextKeys{"Enter", "ArrowUp", "ArrowDown", "Escape"};

}  // namespace

// clang-format off
EM_JS(void, ToggleFullScreen, (), {
    const root = document.documentElement;
    if (document.fullscreenElement || document.webkitFullscreenElement) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else if (root.requestFullscreen) {
        root.requestFullscreen().catch(() => {});
    } else if (root.webkitRequestFullscreen) {
        root.webkitRequestFullscreen();
    }
});
// clang-format on

// Older iPad browsers know full screen only by its prefixed name; iPhones
// have none.
// clang-format off
EM_JS(bool, HasFullScreen, (), {
    return Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
});
// clang-format on

PageInput::PageInput(Lesson& lesson, WebPort& port, PageElements& page, StageCanvas& canvas, GraphCanvas& graph)
    : lesson_(lesson), port_(port), page_(page), canvas_(canvas), graph_(graph) {}

void PageInput::Listen() {
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        if (control != Control::SpeedBox && control != Control::ClockBox) {
            QueueEvents(page_.control(control), "click");
        }
    }
    for (const val* element :
         {&page_.canvas, &page_.speed_drop, &page_.speed_cover, &page_.full_screen_button, &page_.key_card}) {
        QueueEvents(*element, "click");
    }
    // Where the browser has no full screen, the button would do nothing.
    page_.full_screen_button.set("hidden", !HasFullScreen());
    for (const val& item : page_.speed_items) QueueEvents(item, "click");
    QueueEvents(page_.control(Control::SpeedBox), "input");
    QueueEvents(val::global("window"), "keydown");
    QueueEvents(val::global("window"), "resize");

    for (const auto& [focus, kind] : kFocusKinds) {
        std::vector<std::string> names;
        for (const bool ctrl : {false, true}) {
            for (const auto& [key, name] : kKeyNames) {
                const auto command = CommandForKey(key, ctrl, focus);
                if (command && PageCarriesOut(*command)) names.push_back((ctrl ? kCtrl : "") + std::string(name));
            }
        }
        if (focus == KeyFocus::SpeedText) names.insert(names.end(), kSpeedTextKeys.begin(), kSpeedTextKeys.end());
        TakeKeys(kind, names);
    }
}

void PageInput::Handle(const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (port_.HasEnded() && type != "resize") return;
    if (type == "click" && event["target"].strictlyEquals(page_.canvas)) {
        ClickDrawing(event);
    } else if (type == "click") {
        Click(event["target"]["id"].as<std::string>());
    } else if (type == "keydown") {
        Key(event);
    } else if (type == "input") {
        port_.SpeedTextChanged();
    } else if (type == "resize") {
        FitStage();
    }
}

void PageInput::FitStage() {
    const double scale = FitStageToViewport(page_.stage, page_.graph);
    canvas_.SetScale(scale);
    graph_.SetScale(scale);
    ShowPicturesFor(page_, scale);
}

void PageInput::Click(const std::string& id) {
    // Any click closes the key card and does nothing else.
    if (key_card_shown_) {
        ShowKeyCard(false);
        return;
    }
    if (id == "SpeedDrop") {
        ShowSpeedList(!speed_list_shown_);
        return;
    }
    if (id == "SpeedCover") {
        ShowSpeedList(false);
        return;
    }
    if (id == "FullScreenButton") {
        ToggleFullScreen();
        return;
    }
    for (std::size_t i = 0; i < page_.speed_items.size(); ++i) {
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
    // Any key closes the key card and does nothing else.
    if (key_card_shown_) {
        ShowKeyCard(false);
        return;
    }
    std::string name = event["hireiKey"].as<std::string>();
    const std::string kind = event["hireiFocus"].as<std::string>();
    const bool ctrl = name.starts_with(kCtrl);
    if (ctrl) name.erase(0, std::string(kCtrl).size());
    if (!ctrl && FocusOfKind(kind) == KeyFocus::SpeedText && SpeedTextKey(name)) return;
    const auto key = KeyOfName(name);
    if (!key) return;
    const auto command = CommandForKey(*key, ctrl, FocusOfKind(kind));
    if (command && PageCarriesOut(*command)) Carry(*command, event["repeat"].as<bool>());
}

bool PageInput::SpeedTextKey(const std::string& key) {
    const int items = static_cast<int>(SpeedItems().size());
    if (key == "Enter") {
        const std::string text = port_.SpeedText();
        for (int i = 0; i < items; ++i) {
            if (text == SpeedItems()[static_cast<std::size_t>(i)]) PickSpeed(i);
        }
        return true;
    }
    if (key == "ArrowDown") {
        if (speed_item_ + 1 < items) PickSpeed(speed_item_ + 1);
        return true;
    }
    if (key == "ArrowUp") {
        if (speed_item_ > 0) PickSpeed(speed_item_ - 1);
        return true;
    }
    if (key == "Escape") {
        ShowSpeedList(false);
        return true;
    }
    return false;
}

void PageInput::Carry(KeyCommand command, bool auto_repeat) {
    if (command == KeyCommand::RevealNext) {
        if (!auto_repeat) LiftNextCard(lesson_);
        return;
    }
    if (ButtonOf(command)) {
        if (const auto button = ButtonPressedBy(command, auto_repeat)) PressControl(lesson_, *button);
        return;
    }
    // Full screen and the key card toggle: a held key toggles them once.
    if (auto_repeat) return;
    switch (command) {
        case KeyCommand::ToggleFullScreen: ToggleFullScreen(); break;
        case KeyCommand::ShowKeyCard: ShowKeyCard(true); break;
        default: break;
    }
}

void PageInput::PickSpeed(int item) {
    speed_item_ = item;
    page_.control(Control::SpeedBox).set("value", val(SpeedItems()[static_cast<std::size_t>(item)]));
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
                                        val(static_cast<int>(i) == speed_item_ ? "true" : "false"));
    }
}

void PageInput::ShowKeyCard(bool shown) {
    key_card_shown_ = shown;
    page_.key_card.set("hidden", !shown);
    TakeEveryKey(shown);
}

}  // namespace hirei::web

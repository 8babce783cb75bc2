#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/port.h"

namespace hirei {

// The changes of the view that a key asks for; the front-end carries them
// out itself.
enum class ViewCommand { ToggleFullScreen, LeaveFullScreen, ZoomIn, ZoomOut, ZoomReset, ShowKeyCard };

// What a key asks of the board that no control does: lifting the next card
// (lesson/dispatch.h).
enum class BoardCommand { LiftNextCard };

// What a key asks for: to press one of the lesson's controls, as a click
// presses it, a change of the view, or the board's.
using KeyCommand = std::variant<Control, ViewCommand, BoardCommand>;

// Flags of a key binding.
enum KeyRule : unsigned {
    kPlain = 0,
    // Held with Ctrl.
    kCtrl = 1,
    // The speed box's text keeps the key for typing.
    kTyped = 2,
    // The key card shows it on the line of the binding before.
    kSameLine = 4,
    // A focused list or option button keeps it to move its choice.
    kMovesChoice = 8,
};

// One row of the key table.
struct KeyBinding {
    // The key's standard name, as a browser's KeyboardEvent.key gives it,
    // letters in lower case: "F5", "PageDown", "b", ".".
    const char* key;
    // The key as the key card and the tooltips name it, or nullptr for a
    // second way of typing a key that another row names.
    const char* label;
    KeyCommand command;
    unsigned rules = kPlain;
    // The card's words for a view or board command; for a control, what its
    // key does besides pressing it, shown after its caption; or nullptr.
    const char* words = nullptr;

    bool ctrl() const { return (rules & kCtrl) != 0; }
};

// Every key of the lesson, in the key card's order. Each front-end maps its
// own key events onto the names.
std::span<const KeyBinding> KeyBindings();

// Where the focus is decides whether a key is the lesson's or the control's.
// A list or an option button is a Choice: the arrow keys move its choice.
enum class KeyFocus { Button, Choice, SpeedText, ClockBox, Other };

// The command of a key, or nothing when the key belongs to the focused
// control: the speed box's text keeps the keys it types with, a list or an
// option button its arrow keys, and the clock box takes every key but those
// held with Ctrl.
std::optional<KeyCommand> CommandForKey(std::string_view key, bool ctrl, KeyFocus focus);

// A key press that the lesson takes from the focused control. A held key
// acts once: its auto-repeats are taken too, so that no control acts on
// them, and do nothing, whatever the key, so that a held button's handler
// never nests inside its own frame waits and a held F11 or F1 toggles once.
struct TakenKey {
    KeyCommand command;
    bool acts;
};
std::optional<TakenKey> TakeKey(std::string_view key, bool ctrl, KeyFocus focus, bool auto_repeat);

// The key card: one line for each command, or for a few that belong
// together, in Japanese. A control's words begin with its caption.
struct KeyCardLine {
    std::string keys;
    std::string action;
};
std::vector<KeyCardLine> KeyCard();
inline constexpr const char* kKeyCardTitle = "キー操作";
inline constexpr const char* kKeyCardHint = "どれかのキーを押すか、クリックすると閉じます";

// The tooltip of a button or box that carries out command: its caption and
// its keys, such as "スタート（F5）"; nothing when no key carries it out.
std::optional<std::string> KeyTooltip(const char* caption, const KeyCommand& command);
// The same for a control, with its caption from the layout.
std::optional<std::string> KeyTooltip(Control control);

}  // namespace hirei

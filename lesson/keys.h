#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/port.h"

namespace hirei {

// The keys that drive a lesson from the keyboard or a presenter remote,
// named apart from any toolkit so that every front-end maps its own key
// codes onto them.
enum class Key { F1, F5, F11, Escape, PageDown, PageUp, Home, B, Period, G, K, Down, Q, Plus, Minus, Zero };

// What a key asks for: a button of the lesson, or a change of the view that
// the front-end carries out itself.
enum class KeyCommand {
    Start,
    Stop,
    StepForward,
    StepBack,
    Reset,
    Exit,
    ToggleGraph,
    ToggleHide,
    // Lifts the next card: the lesson's, though no button's.
    RevealNext,
    ToggleFullScreen,
    LeaveFullScreen,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    ShowKeyCard,
};

// Where the focus is decides whether a key is the lesson's or the control's.
enum class KeyFocus { Button, SpeedText, ClockBox, Other };

// The command of a key, or nothing when the key belongs to the focused
// control: in the speed box's text, letters, digits, Home and "." edit the
// text and the down arrow steps its list; the clock box takes no key of the
// table.
std::optional<KeyCommand> CommandForKey(Key key, bool ctrl, KeyFocus focus);

// The button a command presses, if it is one of the lesson's buttons or the
// graph or hide box, which its key ticks and unticks as a click does.
std::optional<Control> ButtonOf(KeyCommand command);
// The button one key press presses: that of its command, and none for the
// auto-repeats of a held key, so that holding a key acts once and its
// handler never nests inside its own frame waits. The view's commands
// (zoom) have no button and repeat as the front-end likes.
std::optional<Control> ButtonPressedBy(KeyCommand command, bool auto_repeat);

// The key card: one line per key, in Japanese.
struct KeyCardLine {
    std::string keys;
    std::string action;
};
const std::vector<KeyCardLine>& KeyCard();
inline constexpr const char* kKeyCardTitle = "キー操作";
inline constexpr const char* kKeyCardHint = "どれかのキーを押すか、クリックすると閉じます";

// The key named on a button's tooltip, such as "F5" for the start button
// or "G" for the graph box.
std::optional<std::string> KeyNameOf(Control button);

}  // namespace hirei

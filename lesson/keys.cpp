/*
 * Maps key presses to commands and builds the key card and the tooltips from the same table of
 * bindings, so the help shown follows what the keys do. A press is matched by key and Ctrl state,
 * then the focus may refuse it. The order of the rows matters to the card, which merges
 * neighbouring rows into one line.
 */
#include "lesson/keys.h"

#include "layout/layout.h"

namespace hirei {
namespace {

// clang-format off
const KeyBinding kBindings[] = {
    // key        label         command                         rules                words
    {"F5",        "F5",         Control::StartButton},
    {"b",         "B",          Control::StopButton,            kTyped},
    {".",         ".",          Control::StopButton,            kTyped},
    {"PageDown",  "Page Down",  Control::ForwardButton},
    {"PageUp",    "Page Up",    Control::BackButton},
    {"Home",      "Home",       Control::ResetButton,           kTyped},
    {"g",         "G",          Control::GraphBox,              kTyped,              "表示 ／ 非表示"},
    // Pressed while 反比例 is chosen, it chooses 比例 (PressControl).
    {"h",         "H",          Control::InverseOption,         kTyped,              "比例と切りかえ"},
    {"k",         "K",          Control::HideBox,               kTyped,              "数値をカードでかくす ／ 全部見せる"},
    {"y",         "Y",          Control::PredictBox,            kTyped,              "めくる前にカードへ書く"},
    {"s",         "S",          Control::ShareButton,           kTyped,              "今の設定をリンクと QR コードで配る"},
    // A remote's other keys all have their commands; many remotes can send
    // the arrows instead of Page Up and Page Down.
    {"ArrowDown", "↓",          BoardCommand::LiftNextCard,     kTyped | kMovesChoice, "カードを1枚めくる（x の小さい順）"},
    {"q",         "Ctrl+Q",     Control::ExitButton,            kCtrl},
    {"F11",       "F11",        ViewCommand::ToggleFullScreen,  kPlain,              "全画面にする"},
    {"Escape",    "Esc",        ViewCommand::LeaveFullScreen,   kSameLine,           "元にもどす"},
    {"+",         "Ctrl+＋",    ViewCommand::ZoomIn,            kCtrl,               "拡大"},
    // Ctrl+= is Ctrl+plus without Shift on many keyboards.
    {"=",         nullptr,      ViewCommand::ZoomIn,            kCtrl},
    {"-",         "Ctrl+－",    ViewCommand::ZoomOut,           kCtrl | kSameLine,   "縮小"},
    {"0",         "Ctrl+0",     ViewCommand::ZoomReset,         kCtrl | kSameLine,   "100%"},
    {"F1",        "F1",         ViewCommand::ShowKeyCard,       kPlain,              "このキーの一覧"},
};
// clang-format on

// Alternatives are joined alike on the card and in the tooltips.
constexpr const char* kOr = " ／ ";

std::string Words(const KeyBinding& binding) {
    if (const auto* control = std::get_if<Control>(&binding.command)) {
        std::string caption = ElementOf(*control).text;
        return binding.words == nullptr ? caption : caption + "（" + binding.words + "）";
    }
    // Such a command has no caption to fall back on, so a row that starts or extends a card line's
    // action must have words; a null pointer here would be undefined behaviour.
    return binding.words;
}

std::string LabelsOf(const KeyCommand& command) {
    std::string labels;
    for (const KeyBinding& binding : kBindings) {
        // A row without a label still works as a key but is not shown: zooming in lists Ctrl+＋ and
        // leaves out its "=" row.
        if (binding.command != command || binding.label == nullptr) continue;
        if (!labels.empty()) labels += kOr;
        labels += binding.label;
    }
    return labels;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

std::optional<KeyCommand> CommandForKey(std::string_view key, bool ctrl, KeyFocus focus) {
    // In the clock box every key without Ctrl is left to the box, function keys included.
    if (focus == KeyFocus::ClockBox && !ctrl) return std::nullopt;
    for (const KeyBinding& binding : kBindings) {
        // The comparison is exact, so a capital "B" does not match the "b" row.
        if (binding.key != key || binding.ctrl() != ctrl) continue;
        // The first matching row decides: when the focus refuses it, the search ends with no
        // command, and the key is left to the text. F5 lacks kTyped and still starts a run from
        // there.
        if (focus == KeyFocus::SpeedText && (binding.rules & kTyped) != 0) return std::nullopt;
        if (focus == KeyFocus::Choice && (binding.rules & kMovesChoice) != 0) return std::nullopt;
        return binding.command;
    }
    return std::nullopt;
}

std::optional<TakenKey> TakeKey(std::string_view key, bool ctrl, KeyFocus focus, bool auto_repeat) {
    const std::optional<KeyCommand> command = CommandForKey(key, ctrl, focus);
    if (!command) return std::nullopt;
    // A held key's repeats still return the command, with false beside it, so a caller can tell
    // them from a key that has no binding.
    return TakenKey{*command, !auto_repeat};
}

std::vector<KeyCardLine> KeyCard() {
    std::vector<KeyCardLine> card;
    const KeyBinding* last = nullptr;
    for (const KeyBinding& binding : kBindings) {
        if (binding.label == nullptr) continue;
        // Only the row shown just before is compared, so rows of one command must stay together: B
        // and "." give "B ／ .". The later row's words are dropped.
        if (last != nullptr && binding.command == last->command) {
            card.back().keys += kOr + std::string(binding.label);
        } else if (last != nullptr && (binding.rules & kSameLine) != 0) {
            // Keys and actions grow in step, so the nth key matches the nth action: "Ctrl+＋ ／
            // Ctrl+－ ／ Ctrl+0" stands beside "拡大 ／ 縮小 ／ 100%".
            card.back().keys += kOr + std::string(binding.label);
            card.back().action += kOr + Words(binding);
        } else {
            card.push_back({binding.label, Words(binding)});
        }
        last = &binding;
    }
    return card;
}

std::optional<std::string> KeyTooltip(const char* caption, const KeyCommand& command) {
    const std::string labels = LabelsOf(command);
    // A command without a labelled row, such as CheckButton, gets no tooltip rather than empty
    // brackets.
    if (labels.empty()) return std::nullopt;
    return std::string(caption) + "（" + labels + "）";
}

std::optional<std::string> KeyTooltip(Control control) { return KeyTooltip(ElementOf(control).text, control); }

}  // namespace hirei

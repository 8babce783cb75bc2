#include "lesson/keys.h"

namespace hirei {

std::optional<KeyCommand> CommandForKey(Key key, bool ctrl, KeyFocus focus) {
    if (ctrl) {
        switch (key) {
            case Key::Q: return KeyCommand::Exit;
            case Key::Plus: return KeyCommand::ZoomIn;
            case Key::Minus: return KeyCommand::ZoomOut;
            case Key::Zero: return KeyCommand::ZoomReset;
            default: return std::nullopt;
        }
    }
    if (focus == KeyFocus::ClockBox) return std::nullopt;
    const bool edits_text = focus == KeyFocus::SpeedText;
    switch (key) {
        case Key::F1: return KeyCommand::ShowKeyCard;
        case Key::F5: return KeyCommand::Start;
        case Key::F11: return KeyCommand::ToggleFullScreen;
        case Key::Escape: return KeyCommand::LeaveFullScreen;
        case Key::PageDown: return KeyCommand::StepForward;
        case Key::PageUp: return KeyCommand::StepBack;
        case Key::Home:
            if (edits_text) return std::nullopt;
            return KeyCommand::Reset;
        case Key::B:
        case Key::Period:
            if (edits_text) return std::nullopt;
            return KeyCommand::Stop;
        case Key::G:
            if (edits_text) return std::nullopt;
            return KeyCommand::ToggleGraph;
        case Key::K:
            if (edits_text) return std::nullopt;
            return KeyCommand::ToggleHide;
        // A remote's other keys all have their commands; many remotes can
        // send the arrows instead of Page Up and Page Down.
        case Key::Down:
            if (edits_text) return std::nullopt;
            return KeyCommand::RevealNext;
        default: return std::nullopt;
    }
}

std::optional<Control> ButtonOf(KeyCommand command) {
    switch (command) {
        case KeyCommand::Start: return Control::StartButton;
        case KeyCommand::Stop: return Control::StopButton;
        case KeyCommand::StepForward: return Control::ForwardButton;
        case KeyCommand::StepBack: return Control::BackButton;
        case KeyCommand::Reset: return Control::ResetButton;
        case KeyCommand::Exit: return Control::ExitButton;
        case KeyCommand::ToggleGraph: return Control::GraphBox;
        case KeyCommand::ToggleHide: return Control::HideBox;
        default: return std::nullopt;
    }
}

std::optional<Control> ButtonPressedBy(KeyCommand command, bool auto_repeat) {
    if (auto_repeat) return std::nullopt;
    return ButtonOf(command);
}

const std::vector<KeyCardLine>& KeyCard() {
    static const std::vector<KeyCardLine> card = {
        {"F5", "スタート"},
        {"B ／ .", "ストップ"},
        {"Page Down", "進む"},
        {"Page Up", "戻る"},
        {"Home", "初期設定"},
        {"G", "グラフ（表示 ／ 非表示）"},
        {"K", "かくす（数値をカードでかくす ／ 全部見せる）"},
        {"↓", "カードを1枚めくる（かいた順）"},
        {"Ctrl+Q", "終了"},
        {"F11 ／ Esc", "全画面にする ／ 元にもどす"},
        {"Ctrl+＋ ／ Ctrl+－ ／ Ctrl+0", "拡大 ／ 縮小 ／ 100%"},
        {"F1", "このキーの一覧"},
    };
    return card;
}

std::optional<std::string> KeyNameOf(Control button) {
    switch (button) {
        case Control::StartButton: return "F5";
        case Control::StopButton: return "B または .";
        case Control::ForwardButton: return "Page Down";
        case Control::BackButton: return "Page Up";
        case Control::ResetButton: return "Home";
        case Control::ExitButton: return "Ctrl+Q";
        case Control::GraphBox: return "G";
        case Control::HideBox: return "K";
        default: return std::nullopt;
    }
}

}  // namespace hirei

#include "ui/qt/keys/lesson_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "lesson/dispatch.h"
#include "ui/qt/elements/clock_box.h"
#include "ui/qt/elements/prediction_input.h"

namespace hirei {
namespace {

// The key's standard name (lesson/keys.h). Qt gives the printable keys
// their character's code, letters in upper case.
std::string KeyName(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return "F" + std::to_string(key - Qt::Key_F1 + 1);
    switch (key) {
        case Qt::Key_Escape: return "Escape";
        case Qt::Key_PageDown: return "PageDown";
        case Qt::Key_PageUp: return "PageUp";
        case Qt::Key_Home: return "Home";
        case Qt::Key_Down: return "ArrowDown";
        default: break;
    }
    if (key > ' ' && key <= '~') return std::string(1, static_cast<char>(std::tolower(key)));
    return {};
}

// Shift and the keypad name no other key: Ctrl+Shift+= is Ctrl++.
std::optional<bool> CtrlOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::NoModifier) return false;
    if (modifiers == Qt::ControlModifier) return true;
    return std::nullopt;
}

std::optional<KeyFocus> ControlKind(const QObject* widget, const StageControls& controls) {
    // The prediction input, as the clock box, takes every key but those
    // held with Ctrl: Esc and ↓ are its own there.
    if (widget == controls.clock_box() || widget == controls.prediction_input) return KeyFocus::ClockBox;
    if (widget == controls.speed_box() || widget == controls.speed_box()->lineEdit()) return KeyFocus::SpeedText;
    if (qobject_cast<const QRadioButton*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr) {
        return KeyFocus::Choice;
    }
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr) return KeyFocus::Button;
    return std::nullopt;
}

}  // namespace

// The control a key is for: the one it was sent to, or, when a control
// passed it on to the stage or the window, the focused one. A control that
// only took the focus because the focused button was disabled, as the
// buttons are during a run, has not been chosen for typing: the keys stay
// the lesson's, so that a remote can stop the run.
KeyFocus LessonKeys::FocusOf(const QObject* receiver) const {
    const QWidget* focus = window_.focusWidget();
    if (focus != nullptr && focus == fallen_into_) return KeyFocus::Other;
    if (const auto kind = ControlKind(receiver, controls_)) return *kind;
    return ControlKind(focus, controls_).value_or(KeyFocus::Other);
}

LessonKeys::LessonKeys(QWidget& window, const StageControls& controls, Lesson& lesson, QWidget& card, QWidget& share,
                       std::function<bool(ViewCommand)> view_command)
    : window_(window),
      controls_(controls),
      lesson_(lesson),
      card_(card),
      share_(share),
      view_command_(std::move(view_command)) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &LessonKeys::FocusMoved);
}

void LessonKeys::FocusMoved(QWidget* old, QWidget* now) {
    if (old != nullptr && now != nullptr) {
        SetFallenInto(!old->isEnabled() ? now : nullptr);
    } else if (now != nullptr && now != last_focus_) {
        // The focus moved while the window was inactive, as when a first
        // click starts a run before the window is activated: a control
        // disabled meanwhile passed it on, unless the click was into it.
        const bool clicked = pressed_ != nullptr && (pressed_ == now || now->isAncestorOf(pressed_));
        SetFallenInto(disabled_while_inactive_ && !clicked ? now : nullptr);
    }
    // Leaving and coming back to the same focus keeps its state.
    if (now != nullptr) last_focus_ = now;
    disabled_while_inactive_ = false;
}

void LessonKeys::SetFallenInto(QWidget* control) {
    fallen_into_ = control;
    ClockBox* clock = controls_.clock_box();
    clock->SetChosen(control != clock);
}

// The focus moves as by a keyboard shortcut: from then on the window shows
// focus frames, as after any key that moves the focus.
void LessonKeys::Press(Control button) {
    QWidget* widget = controls_.control(button);
    if (widget->isEnabled() && window_.focusWidget() != widget) window_.setAttribute(Qt::WA_KeyboardFocusChange);
    PressControl(lesson_, button);
}

bool LessonKeys::EndsProgram(const QObject& receiver, const QEvent& event) const {
    const QWidget* exit = controls_.control(Control::ExitButton);
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) {
        const auto* widget = qobject_cast<const QWidget*>(&receiver);
        return widget != nullptr && (widget == exit || exit->isAncestorOf(widget));
    }
    const auto& key_event = static_cast<const QKeyEvent&>(event);
    const std::optional<bool> ctrl = CtrlOf(key_event);
    if (!ctrl) return false;
    const std::optional<KeyCommand> command = CommandForKey(KeyName(key_event), *ctrl, FocusOf(&receiver));
    const auto* button = command ? std::get_if<Control>(&*command) : nullptr;
    return button != nullptr && hirei::EndsProgram(*button);
}

bool LessonKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::EnabledChange) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    if (type == QEvent::EnabledChange) {
        if (!widget->isEnabled() && !window_.isActiveWindow()) disabled_while_inactive_ = true;
        return false;
    }
    if (type == QEvent::MouseButtonPress) pressed_ = widget;
    const auto* key_event = type == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
    const std::optional<bool> ctrl = key_event != nullptr ? CtrlOf(*key_event) : std::nullopt;
    const std::optional<TakenKey> taken =
        ctrl ? TakeKey(KeyName(*key_event), *ctrl, FocusOf(watched), key_event->isAutoRepeat()) : std::nullopt;
    // Any key or click closes the card, and does nothing else; a key held
    // from before the card showed leaves it shown.
    if (card_.isVisible()) {
        if (key_event == nullptr || !key_event->isAutoRepeat()) card_.hide();
        return true;
    }
    if (share_.isVisible()) {
        if (key_event != nullptr && key_event->key() == Qt::Key_Escape) {
            share_.hide();
            return true;
        }
        return widget != &share_ && !share_.isAncestorOf(widget);
    }
    if (key_event == nullptr) {
        // A click into the control the focus fell into chooses it.
        if (fallen_into_ != nullptr && (widget == fallen_into_ || fallen_into_->isAncestorOf(widget))) {
            SetFallenInto(nullptr);
        }
        return false;
    }
    if (!taken) return false;
    if (!taken->acts) return true;
    if (const auto* button = std::get_if<Control>(&taken->command)) {
        Press(*button);
        return true;
    }
    if (std::holds_alternative<BoardCommand>(taken->command)) {
        LiftNextCard(lesson_);
        return true;
    }
    return view_command_(std::get<ViewCommand>(taken->command));
}

}  // namespace hirei

#include "ui/qt/keys/lesson_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <optional>
#include <utility>

#include "lesson/dispatch.h"
#include "ui/qt/elements/clock_box.h"

namespace hirei {
namespace {

std::optional<Key> KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_F1: return Key::F1;
        case Qt::Key_F5: return Key::F5;
        case Qt::Key_F11: return Key::F11;
        case Qt::Key_Escape: return Key::Escape;
        case Qt::Key_PageDown: return Key::PageDown;
        case Qt::Key_PageUp: return Key::PageUp;
        case Qt::Key_Home: return Key::Home;
        case Qt::Key_B: return Key::B;
        case Qt::Key_G: return Key::G;
        case Qt::Key_K: return Key::K;
        case Qt::Key_Down: return Key::Down;
        case Qt::Key_Period: return Key::Period;
        case Qt::Key_Q: return Key::Q;
        // Ctrl+= is Ctrl+plus without Shift on many keyboards.
        case Qt::Key_Plus:
        case Qt::Key_Equal: return Key::Plus;
        case Qt::Key_Minus: return Key::Minus;
        case Qt::Key_0: return Key::Zero;
        default: return std::nullopt;
    }
}

std::optional<KeyFocus> ControlKind(const QObject* widget, const StageControls& controls) {
    if (widget == controls.clock_box()) return KeyFocus::ClockBox;
    if (widget == controls.speed_box() || widget == controls.speed_box()->lineEdit()) return KeyFocus::SpeedText;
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

LessonKeys::LessonKeys(QWidget& window, const StageControls& controls, Lesson& lesson, QWidget& card,
                       std::function<bool(KeyCommand)> view_command)
    : window_(window), controls_(controls), lesson_(lesson), card_(card), view_command_(std::move(view_command)) {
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
    // Any key or click closes the card, and does nothing else.
    if (card_.isVisible()) {
        card_.hide();
        return true;
    }
    if (type != QEvent::KeyPress) {
        // A click into the control the focus fell into chooses it.
        if (fallen_into_ != nullptr && (widget == fallen_into_ || fallen_into_->isAncestorOf(widget))) {
            SetFallenInto(nullptr);
        }
        return false;
    }
    const auto& key_event = static_cast<const QKeyEvent&>(*event);
    const std::optional<Key> key = KeyOf(key_event);
    const Qt::KeyboardModifiers modifiers = key_event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!key || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)) return false;
    const std::optional<KeyCommand> command = CommandForKey(*key, modifiers == Qt::ControlModifier, FocusOf(watched));
    if (!command) return false;
    if (*command == KeyCommand::RevealNext) {
        if (!key_event.isAutoRepeat()) LiftNextCard(lesson_);
        return true;
    }
    if (ButtonOf(*command)) {
        if (const std::optional<Control> button = ButtonPressedBy(*command, key_event.isAutoRepeat())) Press(*button);
        return true;
    }
    return view_command_(*command);
}

}  // namespace hirei

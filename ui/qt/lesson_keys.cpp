#include "ui/qt/lesson_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

#include "core/stage_scale.h"
#include "lesson/dispatch.h"
#include "lesson/keys.h"
#include "ui/qt/lesson_window.h"
#include "ui/qt/zoom_memory.h"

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
    const StageControls& controls = window_.controls();
    const QWidget* focus = window_.focusWidget();
    if (focus != nullptr && focus == fallen_into_) return KeyFocus::Other;
    if (const auto kind = ControlKind(receiver, controls)) return *kind;
    return ControlKind(focus, controls).value_or(KeyFocus::Other);
}

LessonKeys::LessonKeys(LessonWindow& window) : window_(window) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { fallen_into_ = old != nullptr && !old->isEnabled() ? now : nullptr; });
}

bool LessonKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    KeyCardView& card = window_.keyCard();
    // Any key or click closes the card, and does nothing else.
    if (card.isVisible()) {
        card.hide();
        return true;
    }
    if (type != QEvent::KeyPress) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const std::optional<Key> key = KeyOf(keyEvent);
    const Qt::KeyboardModifiers modifiers = keyEvent.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (!key || (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)) return false;
    const std::optional<KeyCommand> command = CommandForKey(*key, modifiers == Qt::ControlModifier, FocusOf(watched));
    if (!command) return false;

    if (const std::optional<Control> button = ButtonOf(*command)) {
        // As a click: the button takes the focus, then its handler runs;
        // neither happens while it is disabled.
        if (!window_.port().IsEnabled(*button)) return true;
        window_.controls().control(*button)->setFocus(Qt::ShortcutFocusReason);
        Dispatch(window_.lesson(), *button);
        return true;
    }
    switch (*command) {
        case KeyCommand::ToggleFullScreen: window_.SetFullScreen(!window_.isFullScreen()); return true;
        case KeyCommand::LeaveFullScreen:
            // Outside full screen Esc is the focused control's.
            if (!window_.isFullScreen()) return false;
            window_.SetFullScreen(false);
            return true;
        case KeyCommand::ZoomIn:
        case KeyCommand::ZoomOut:
        case KeyCommand::ZoomReset: {
            // Full screen already shows the stage as large as fits.
            if (window_.isFullScreen()) return true;
            const double zoom = *command == KeyCommand::ZoomIn    ? ZoomIn(window_.zoom())
                                : *command == KeyCommand::ZoomOut ? ZoomOut(window_.zoom())
                                                                  : 1.0;
            window_.SetZoom(zoom);
            RememberZoom(zoom);
            return true;
        }
        case KeyCommand::ShowKeyCard: window_.keyCard().ShowOver(window_.stage()); return true;
        default: return false;
    }
}

}  // namespace hirei

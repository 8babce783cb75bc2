#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "lesson/keys.h"
#include "lesson/lesson.h"
#include "ui/qt/stage/stage_controls.h"

namespace hirei {

// Drives the lesson from the keyboard and from presenter remotes: it sees
// every key the application receives for the window, before the focused
// control does, and carries out those of the key table (lesson/keys.h). A
// key presses its button through PressControl, exactly as a click would, so
// it does nothing while the button is disabled and also works nested inside
// a run's frame wait. The other commands change the view, which is the
// window's: view_command carries one out and says whether it took the key.
// Keys the focused control needs pass on to it. While card shows, any key
// or click closes it and does nothing else. While share (the 共有 view)
// shows, its own buttons and link take keys and clicks as usual, Esc closes
// it, and nothing else reaches the lesson.
class LessonKeys : public QObject {
public:
    LessonKeys(QWidget& window, const StageControls& controls, Lesson& lesson, QWidget& card, QWidget& share,
               std::function<bool(ViewCommand)> view_command);

    // Whether an event ends the program, and so passes while the port holds
    // the user's input: a click on 終了 or its key.
    bool EndsProgram(const QObject& receiver, const QEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFocus FocusOf(const QObject* receiver) const;
    void Press(Control button);
    // The clock box shows whether the user chose it or the focus fell into it.
    void SetFallenInto(QWidget* control);
    void FocusMoved(QWidget* old, QWidget* now);

    QWidget& window_;
    const StageControls& controls_;
    Lesson& lesson_;
    QWidget& card_;
    QWidget& share_;
    std::function<bool(ViewCommand)> view_command_;
    // The control that took the focus from a button being disabled, until
    // the focus moves on or the user clicks into it.
    QPointer<QWidget> fallen_into_;
    // What the window knew before it was last inactive, where the toolkit
    // tells of no focus move: its focus, a control disabled meanwhile, the
    // widget last pressed.
    QPointer<QWidget> last_focus_;
    bool disabled_while_inactive_ = false;
    QPointer<QWidget> pressed_;
};

}  // namespace hirei

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "lesson/keys.h"

namespace hirei {

class LessonWindow;

// Drives the lesson from the keyboard and from presenter remotes: it sees
// every key the application receives, before the focused control does, and
// carries out those of the key table (lesson/keys.h). A key presses its
// button exactly as a click would, through the lesson's dispatch, so it
// does nothing while the button is disabled and also works nested inside a
// run's frame wait. Keys the focused control needs pass on to it.
class LessonKeys : public QObject {
public:
    explicit LessonKeys(LessonWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyFocus FocusOf(const QObject* receiver) const;
    // The clock box shows whether the user chose it or the focus fell into it.
    void SetFallenInto(QWidget* control);

    LessonWindow& window_;
    // The control that took the focus from a button being disabled, until
    // the focus moves on or the user clicks into it.
    QPointer<QWidget> fallen_into_;
};

}  // namespace hirei

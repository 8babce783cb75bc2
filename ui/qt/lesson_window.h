#pragma once

#include <QWidget>

#include "lesson/lesson.h"
#include "ui/qt/drawing_surface.h"
#include "ui/qt/qt_port.h"
#include "ui/qt/window_layout.h"

namespace hirei {

// The program's one window: its controls, the drawing surface beneath
// them, and the lesson that acts through the window's port. The window
// only shows and reports; the lesson decides.
class LessonWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 1000;
    static constexpr int kClientHeight = 509;

    LessonWindow();

    // Any child by its object name, such as "StartButton" or "PointALabel".
    QWidget* element(const QString& objectName) const;
    const WindowControls& widgets() const { return widgets_; }
    DrawingSurface& drawing() { return drawing_; }
    Port& port() { return port_; }
    Lesson& lesson() { return lesson_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The close box ends the program at once, also in the middle of a run.
    void closeEvent(QCloseEvent* event) override;

private:
    DrawingSurface drawing_;
    WindowControls widgets_;
    QtPort port_;
    Lesson lesson_;
};

}  // namespace hirei

#pragma once

#include <QWidget>

#include "app/runtime_surface.h"
#include "app/window/drawing_surface.h"
#include "app/window/form1_layout.h"
#include "app/window/qt_runtime_surface.h"

namespace hirei {

// The program's one window: its controls, the drawing surface beneath them,
// the run state, and the runtime surface the handlers act through.
class Form1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 1000;
    static constexpr int kClientHeight = 509;

    Form1();

    // Any child by its layout name, such as "Command2" or "Label1(0)".
    QWidget* element(const QString& layoutName) const;
    const Form1Widgets& widgets() const { return widgets_; }
    DrawingSurface& drawing() { return drawing_; }
    RunState& runState() { return runState_; }
    RuntimeSurface& surface() { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The close box ends the program at once, also in the middle of a run.
    void closeEvent(QCloseEvent* event) override;

private:
    DrawingSurface drawing_;
    RunState runState_;
    Form1Widgets widgets_;
    QtRuntimeSurface surface_;
};

}  // namespace hirei

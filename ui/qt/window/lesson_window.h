#pragma once

#include <QWidget>

#include "lesson/lesson.h"
#include "ui/qt/drawing/frame_paint.h"
#include "ui/qt/drawing/graph_pane.h"
#include "ui/qt/keys/key_card_view.h"
#include "ui/qt/keys/lesson_keys.h"
#include "ui/qt/port/qt_port.h"
#include "ui/qt/stage/stage.h"
#include "ui/qt/stage/stage_controls.h"
#include "ui/qt/window/share_view.h"

namespace hirei {

// The program's one window: the stage with its controls and the drawing
// beneath them, on a white ground, and the lesson that acts through the
// window's port. The window only shows and reports; the lesson decides.
//
// The stage is shown at the window's zoom factor and the window takes its
// size, with the graph pane to its right while the graph is shown; in full
// screen the two are shown as large as fits, centred. A window made larger
// by hand shows more white ground: resizing scales nothing.
class LessonWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = Stage::kWidth;
    static constexpr int kClientHeight = Stage::kHeight;

    explicit LessonWindow(double zoom = 1.0);

    // A control on the stage by its object name, such as "StartButton"; the
    // stage paints the other elements itself.
    QWidget* element(const QString& object_name) const;
    const StageControls& controls() const { return controls_; }
    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }
    GraphPane& graph() { return graph_; }
    const GraphPane& graph() const { return graph_; }
    Port& port() { return port_; }
    Lesson& lesson() { return lesson_; }
    ShareView& share() { return share_; }

    // The factor outside full screen, kept from 0.5 to 4.
    double zoom() const { return zoom_; }
    void SetZoom(double factor);
    void SetFullScreen(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The close box ends the program at once, also in the middle of a run.
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOutStage();
    // Room for the graph pane beside the stage as it comes or goes: the
    // window grows or shrinks by it outside full screen.
    void MakeRoomForGraph();
    // The stage's size, and the pane's beside it while shown, at the factor.
    QSize ContentSize() const;
    // Zoom, full screen and the key card: the commands of keys that change
    // the view. Returns whether the key is taken.
    bool CarryOut(ViewCommand command);

    double zoom_;
    // Where the window stood before full screen.
    QPoint normal_place_;
    Stage stage_;
    GraphPane graph_;
    FramePaint frame_paint_;
    StageControls controls_;
    QtPort port_;
    Lesson lesson_;
    KeyCardView card_;
    ShareView share_;
    LessonKeys keys_;
};

}  // namespace hirei

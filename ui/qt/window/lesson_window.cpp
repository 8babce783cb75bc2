/*
 * The lesson's window: it holds the stage, the graph pane beside it, the key card and the share
 * panel, and ties them to the lesson through the port and the control signals. Its main work is
 * geometry. Zooming, resizing, a change of window state and the graph coming or going all end in
 * LayOutStage, which picks the factor and places the stage and the graph. In full screen the
 * factor comes from the screen's size; otherwise it is zoom_, which is kept meanwhile and applies
 * again on leaving.
 */
#include "ui/qt/window/lesson_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "core/stage_scale.h"
#include "ui/qt/elements/clock_box.h"
#include "ui/qt/elements/clock_text.h"
#include "ui/qt/keys/key_hints.h"
#include "ui/qt/port/program_end.h"
#include "ui/qt/stage/zoom_memory.h"
#include "ui/qt/window/control_signals.h"
#include "ui/qt/window/window_layout.h"

namespace hirei {

// The callbacks given to port_ use keys_ and share_, which are listed after it, so they must not
// be called while the members are still being built.
LessonWindow::LessonWindow(double zoom)
    : zoom_(ClampZoom(zoom)),
      stage_(this),
      graph_(this),
      frame_paint_(*this, {&stage_, &graph_}),
      controls_(BuildWindowLayout(stage_)),
      port_(
          stage_, controls_, graph_, frame_paint_,
          [this](const QObject& receiver, const QEvent& event) { return keys_.EndsProgram(receiver, event); },
          [this](const std::string& setup_text) { share_.ShowOverWindow(setup_text); }),
      lesson_{port_},
      card_(this),
      share_(this),
      keys_(*this, controls_, lesson_, card_, share_, [this](ViewCommand command) { return CarryOut(command); }) {
    setObjectName(QStringLiteral("LessonWindow"));
    stage_.SetFactor(zoom_);
    graph_.SetFactor(zoom_);
    graph_.hide();
    // The client area's corner at start.
    setGeometry(QRect(QPoint(8, 29), ContentSize()));
    // Connected only after the graph was hidden above, so that hiding it does not already resize
    // the window.
    connect(&graph_, &GraphPane::shownChanged, this, &LessonWindow::MakeRoomForGraph);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Qt no longer clears the background before painting, so paintEvent has to fill all of the
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    stage_.SetFocusRefuge(controls_.clock_box());
    ConnectControls(controls_, lesson_);
    ConnectDrawing(stage_, lesson_);
    NameKeysOnButtons(controls_);
}

QWidget* LessonWindow::element(const QString& object_name) const {
    return stage_.findChild<QWidget*>(object_name, Qt::FindDirectChildrenOnly);
}

// In full screen the factor is only stored. Otherwise the layout comes before the resize, because
// ContentSize reads the sizes the stage and graph have at the new factor. A maximized window keeps
// its size.
void LessonWindow::SetZoom(double factor) {
    zoom_ = ClampZoom(factor);
    if (isFullScreen()) return;
    LayOutStage();
    if (!isMaximized()) resize(ContentSize());
}

// A window whose size is fixed from outside must be laid out again directly; a normal one is
// resized, and resizeEvent does the layout.
void LessonWindow::MakeRoomForGraph() {
    if (isFullScreen() || isMaximized()) {
        LayOutStage();
    } else {
        resize(ContentSize());
    }
}

// The size that just holds the content: a stage of 800 by 600 with a visible graph 300 wide gives
// 1100 by 600.
QSize LessonWindow::ContentSize() const {
    const QSize stage = stage_.size();
    return graph_.isVisible() ? QSize(stage.width() + graph_.width(), stage.height()) : stage;
}

void LessonWindow::SetFullScreen(bool on) {
    if (on == isFullScreen()) return;
    // Without a window manager nothing would give the window the screen's
    // size and take it back, so the window sets its geometry itself.
    if (on) {
        // Must be read before the geometry is changed below, or the way back would lead to the
        // screen's corner.
        normal_place_ = geometry().topLeft();
        // First the size: a change of geometry in full screen leaves it.
        setGeometry(screen()->geometry());
        showFullScreen();
    } else {
        showNormal();
        // Brings the stage back to zoom_ first, since the ContentSize on the next line would
        // otherwise still measure it at the full-screen factor.
        LayOutStage();
        setGeometry(QRect(normal_place_, ContentSize()));
    }
}

void LessonWindow::LayOutStage() {
    const double before = stage_.factor();
    if (isFullScreen()) {
        const GraphArea area = AreaWith(GraphPlace::Right);
        // With the graph visible, the stage and the graph at its right are fitted as one area, so
        // the factor leaves room for both.
        const StageFit fit =
            graph_.isVisible() ? FitArea(width(), height(), area.width, area.height) : FitStage(width(), height());
        stage_.SetFactor(fit.factor);
        stage_.move(StagePixel(fit.left, 1), StagePixel(fit.top, 1));
    } else {
        stage_.SetFactor(zoom_);
        stage_.move(0, 0);
    }
    graph_.SetFactor(stage_.factor());
    // QRect's right edge is its last pixel: a stage at 0 that is 800 wide ends at 799, and the
    // added 1 puts the graph at 800, touching without overlap.
    graph_.move(stage_.geometry().topRight() + QPoint(1, 0));
    // A long minute may need a smaller size than the box's at the new factor.
    if (stage_.factor() != before)
        ShowClockText(*controls_.clock_box(), controls_.clock_box()->text(), stage_.factor());
    card_.FollowStage(stage_);
    share_.FollowWindow();
}

// Returns whether the command was used up. A zoom command in full screen counts as used although
// it changes nothing.
bool LessonWindow::CarryOut(ViewCommand command) {
    switch (command) {
        case ViewCommand::ToggleFullScreen: SetFullScreen(!isFullScreen()); return true;
        case ViewCommand::LeaveFullScreen:
            // Outside full screen Esc is the focused control's.
            if (!isFullScreen()) return false;
            SetFullScreen(false);
            return true;
        case ViewCommand::ZoomIn:
        case ViewCommand::ZoomOut:
        case ViewCommand::ZoomReset: {
            // Full screen already shows the stage as large as fits.
            if (isFullScreen()) return true;
            const double zoom = command == ViewCommand::ZoomIn    ? ZoomIn(zoom_)
                                : command == ViewCommand::ZoomOut ? ZoomOut(zoom_)
                                                                  : 1.0;
            SetZoom(zoom);
            RememberZoom(zoom);
            return true;
        }
        case ViewCommand::ShowKeyCard: card_.ShowOver(stage_); return true;
    }
    return false;
}

void LessonWindow::paintEvent(QPaintEvent* event) {
    // The ground around the stage.
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
}

void LessonWindow::resizeEvent(QResizeEvent*) { LayOutStage(); }

// Entering or leaving full screen changes which factor applies, so the layout is redone on the
// change of state too, not only on a change of size.
void LessonWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) LayOutStage();
    QWidget::changeEvent(event);
}

void LessonWindow::closeEvent(QCloseEvent*) { EndProgramNow(); }

}  // namespace hirei

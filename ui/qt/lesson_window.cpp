/*
 * Builds the fixed-size lesson window, connects its controls to the lesson and repaints it on
 * demand. Painting only copies from the drawing surface's image, so an exposed area is restored
 * without drawing anything again.
 */
#include "ui/qt/lesson_window.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/qt/application_setup.h"
#include "ui/qt/control_signals.h"
#include "ui/qt/program_end.h"

namespace hirei {

LessonWindow::LessonWindow()
    : drawing_(kClientWidth, kClientHeight), widgets_(BuildWindowLayout(*this)), port_(*this), lesson_{port_, {}} {
    setObjectName(QStringLiteral("LessonWindow"));
    // The client area's corner; the layout is fixed, so resizing moves and
    // scales nothing.
    setGeometry(8, 29, kClientWidth, kClientHeight);
    setWindowIcon(ProgramIcon());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Qt no longer clears the background before a paint, so paintEvent must cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ConnectControls(widgets_, lesson_);
}

QWidget* LessonWindow::element(const QString& objectName) const {
    // Null when no direct child has that name.
    return findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
}

void LessonWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    const QRect drawn = event->rect().intersected(drawing_.image().rect());
    painter.drawImage(drawn.topLeft(), drawing_.image(), drawn);
}

void LessonWindow::closeEvent(QCloseEvent*) { EndProgramNow(); }

}  // namespace hirei

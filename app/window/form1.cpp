/*
 * Builds the window, connects its controls and paints the kept drawing. Handlers draw into the
 * drawing surface, and paintEvent copies only the exposed part of its image to the screen.
 */
#include "app/window/form1.h"

#include <QPaintEvent>
#include <QPainter>

#include "app/window/application_setup.h"
#include "app/window/handler_dispatch.h"
#include "app/window/program_end.h"

namespace hirei {

Form1::Form1() : drawing_(kClientWidth, kClientHeight), widgets_(BuildForm1Layout(*this)), surface_(*this) {
    setObjectName(QStringLiteral("Form1"));
    // The client area's corner; the layout is fixed, so resizing moves and
    // scales nothing.
    setGeometry(8, 29, kClientWidth, kClientHeight);
    setWindowIcon(ProgramIcon());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Connected last, so the option and speed preset by the layout reach no handler.
    ConnectHandlers(widgets_, surface_);
}

QWidget* Form1::element(const QString& layoutName) const {
    return findChild<QWidget*>(layoutName, Qt::FindDirectChildrenOnly);
}

void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from clearing the background, so the whole exposed area is
    // filled here, including what lies outside the image.
    painter.fillRect(event->rect(), Qt::white);
    const QRect drawn = event->rect().intersected(drawing_.image().rect());
    painter.drawImage(drawn.topLeft(), drawing_.image(), drawn);
}

void Form1::closeEvent(QCloseEvent*) {
    EndProgramNow();
}

}  // namespace hirei

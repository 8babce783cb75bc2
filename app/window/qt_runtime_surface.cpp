/*
 * Carries out the handlers' requests on the real window. Drawing calls change the kept image and
 * mark the touched area for repainting; the other calls read or set the widgets directly. Repaints
 * and input are handled when events are pumped, so a long run has to pump between frames for its
 * changes to show.
 */
#include "app/window/qt_runtime_surface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/segment_raster.h"
#include "app/window/form1.h"
#include "app/window/program_end.h"
#include "app/window/window_font.h"

namespace hirei {
namespace {

// The length is passed along, so the text does not end at an embedded null character.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Only binds the reference: the form is still being constructed when its surface member is made.
QtRuntimeSurface::QtRuntimeSurface(Form1& form) : form_(form) {}

void QtRuntimeSurface::Segment(float x, float y, float dx, float dy, Colour colour) {
    const QRect touched = form_.drawing().Segment(x, y, dx, dy, colour);
    if (!touched.isEmpty()) {
        // Queues a repaint of just this rectangle; several updates before the next pump may merge
        // into one paint.
        form_.update(touched);
    }
}

void QtRuntimeSurface::Print(float x, float y, const std::string& text) {
    const QColor colour = form_.palette().color(QPalette::ButtonText);
    const QRect touched = form_.drawing().Print(x, y, FromUtf8(text), PrintFont(), colour);
    if (!touched.isEmpty()) {
        form_.update(touched);
    }
}

float QtRuntimeSurface::PictureLeft(Picture picture) const {
    return static_cast<float>(form_.widgets().picture(picture)->x());
}

float QtRuntimeSurface::PictureTop(Picture picture) const {
    return static_cast<float>(form_.widgets().picture(picture)->y());
}

void QtRuntimeSurface::SetPictureLeft(Picture picture, float left) {
    QLabel* label = form_.widgets().picture(picture);
    // Moves along one axis and keeps the other, so left and top can be set in either order.
    label->move(WholePixel(left), label->y());
}

void QtRuntimeSurface::SetPictureTop(Picture picture, float top) {
    QLabel* label = form_.widgets().picture(picture);
    label->move(label->x(), WholePixel(top));
}

void QtRuntimeSurface::SetEnabled(Control control, bool enabled) {
    form_.widgets().control(control)->setEnabled(enabled);
}

void QtRuntimeSurface::SetFocus(Control control) {
    form_.widgets().control(control)->setFocus(Qt::OtherFocusReason);
}

int QtRuntimeSurface::CheckValue(Control box) const {
    // A control that is not a check box gives a null cast and counts as unticked.
    const auto* check = qobject_cast<const QCheckBox*>(form_.widgets().control(box));
    return check != nullptr && check->isChecked() ? 1 : 0;
}

bool QtRuntimeSurface::EastSelected() const {
    return form_.widgets().option1[0]->isChecked();
}

std::string QtRuntimeSurface::ComboText() const {
    return form_.widgets().combo1->currentText().toStdString();
}

void QtRuntimeSurface::SetText1(const std::string& text) {
    form_.widgets().text1->setText(FromUtf8(text));
}

void QtRuntimeSurface::SetLabel6(const std::string& text) {
    QLabel* label = form_.widgets().label6;
    // The label sizes itself to its text, keeping the room its layout gave
    // around the text it had.
    const QFontMetrics metrics(label->font());
    // Measured before the text changes. If the old text is 42 pixels wide in a 44-pixel label,
    // room is 2, and a new text of 50 pixels makes the label 52 wide.
    const int room = label->width() - metrics.horizontalAdvance(label->text());
    label->setText(FromUtf8(text));
    label->resize(metrics.horizontalAdvance(label->text()) + room, label->height());
}

void QtRuntimeSurface::SetTitle(const std::string& text) {
    form_.setWindowTitle(FromUtf8(text));
}

void QtRuntimeSurface::PumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtRuntimeSurface::PumpEventsUntil(double deadline_ms) {
    // With a millisecond or more left, the pump blocks. With less, it handles what is pending and
    // sleeps off the rest, since timers count whole milliseconds.
    const double remaining = deadline_ms - NowMs();
    if (remaining >= 1.0) {
        // The timer wakes the blocked pump at the deadline if nothing else does.
        const int id = wakeTimers_.Start(static_cast<int>(std::min(remaining, 1e9)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Another event may have ended the wait, in which case the timer is still running.
        wakeTimers_.Stop(id);
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Read again because the handlers just run took time; once the deadline has passed there is no
    // sleep.
    const double left = deadline_ms - NowMs();
    if (left > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    }
}

void QtRuntimeSurface::EndProgram() {
    EndProgramNow();
}

double QtRuntimeSurface::NowMs() const {
    // The steady clock's starting point is arbitrary, so only differences between two readings
    // mean anything.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

RunState& QtRuntimeSurface::State() {
    return form_.runState();
}

}  // namespace hirei

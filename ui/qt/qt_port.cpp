#include "ui/qt/qt_port.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <chrono>
#include <optional>

#include "core/segment_raster.h"
#include "ui/qt/clock_text.h"
#include "ui/qt/lesson_window.h"
#include "ui/qt/program_end.h"
#include "ui/qt/short_time_slices.h"
#include "ui/qt/window_font.h"

namespace hirei {
namespace {

// The longest sleep that lets no event in; events wait no longer than this.
constexpr double kLongestDeafSleepMs = 2.0;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPort::QtPort(LessonWindow& window) : window_(window) {
    // The frame waits run on this thread.
    AskForShortTimeSlices();
}

void QtPort::Segment(float x, float y, float dx, float dy, Colour colour) {
    const QRect touched = window_.drawing().Segment(x, y, dx, dy, colour);
    if (!touched.isEmpty()) {
        window_.stage().update(touched);
    }
}

void QtPort::Print(float x, float y, const std::string& text) {
    const QColor colour = window_.palette().color(QPalette::ButtonText);
    const QRect touched = window_.drawing().Print(x, y, FromUtf8(text), PrintFont(), colour);
    if (!touched.isEmpty()) {
        window_.stage().update(touched);
    }
}

void QtPort::ShowGraph(bool shown) { window_.ShowGraph(shown); }

void QtPort::ClearGraph() { window_.graph().Clear(); }

void QtPort::GraphLine(float x, float y, float dx, float dy, float width, Colour colour) {
    window_.graph().Line(x, y, dx, dy, width, colour);
}

void QtPort::GraphDot(float x, float y, float diameter, Colour colour) { window_.graph().Dot(x, y, diameter, colour); }

void QtPort::GraphText(float x, float y, float size, Align align, const std::string& text) {
    window_.graph().Text(x, y, size, align, FromUtf8(text));
}

void QtPort::SetGraphDescription(const std::string& text) { window_.graph().setAccessibleDescription(FromUtf8(text)); }

// Pictures keep their places in stage pixels; the stage shows them at the
// zoom factor.
float QtPort::PictureLeft(Picture picture) const { return static_cast<float>(PlaceOf(picture).x()); }

float QtPort::PictureTop(Picture picture) const { return static_cast<float>(PlaceOf(picture).y()); }

void QtPort::SetPictureLeft(Picture picture, float left) {
    QRect place = PlaceOf(picture);
    place.moveLeft(WholePixel(left));
    window_.stage().Place(window_.widgets().picture(picture), place);
}

void QtPort::SetPictureTop(Picture picture, float top) {
    QRect place = PlaceOf(picture);
    place.moveTop(WholePixel(top));
    window_.stage().Place(window_.widgets().picture(picture), place);
}

QRect QtPort::PlaceOf(Picture picture) const { return window_.stage().GeometryOf(window_.widgets().picture(picture)); }

void QtPort::SetEnabled(Control control, bool enabled) { window_.widgets().control(control)->setEnabled(enabled); }

void QtPort::SetFocus(Control control) { window_.widgets().control(control)->setFocus(Qt::OtherFocusReason); }

int QtPort::CheckValue(Control box) const {
    const auto* check = qobject_cast<const QCheckBox*>(window_.widgets().control(box));
    return check != nullptr && check->isChecked() ? 1 : 0;
}

bool QtPort::IsEnabled(Control control) const { return window_.widgets().control(control)->isEnabled(); }

Direction QtPort::SelectedDirection() const {
    return window_.widgets().east_option->isChecked() ? Direction::East : Direction::West;
}

std::string QtPort::SpeedText() const { return window_.widgets().speed_box->currentText().toStdString(); }

void QtPort::SetClockText(const std::string& text) {
    ShowClockText(*window_.widgets().clock_box, FromUtf8(text), window_.stage().factor());
}

void QtPort::SetDirectionLabel(const std::string& text) {
    QLabel* label = window_.widgets().direction_label;
    Stage& stage = window_.stage();
    // The label sizes itself to its text, keeping the room its layout gave
    // around the text it had; in stage pixels, with its font at stage size.
    const QFontMetrics metrics(stage.FontOf(label));
    QRect place = stage.GeometryOf(label);
    const int room = place.width() - metrics.horizontalAdvance(label->text());
    label->setText(FromUtf8(text));
    place.setWidth(metrics.horizontalAdvance(label->text()) + room);
    stage.Place(label, place);
}

void QtPort::SetTitle(const std::string& text) { window_.setWindowTitle(FromUtf8(text)); }

void QtPort::PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPort::PumpEventsUntil(double deadline_ms) {
    // A pump nested inside a handler sets the alarm to its own deadline and
    // gives the enclosing pump's deadline back when it returns.
    const std::optional<double> enclosing = alarm_.Deadline();
    alarm_.Set(deadline_ms);
    if (deadline_ms - NowMs() > kLongestDeafSleepMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        // Waking the dispatcher costs more than a plain sleep; events that
        // come during so short a sleep are handled right after it.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        alarm_.SleepUntilRung();
    }
    // The alarm rings early by its usual lateness; the last microseconds
    // are read off the clock.
    if (alarm_.HasRung()) {
        while (NowMs() < deadline_ms) {
        }
    }
    if (enclosing) {
        alarm_.Set(*enclosing);
    } else {
        alarm_.Clear();
    }
}

void QtPort::EndProgram() { EndProgramNow(); }

double QtPort::NowMs() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

}  // namespace hirei

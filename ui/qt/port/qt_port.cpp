#include "ui/qt/port/qt_port.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "core/segment_raster.h"
#include "layout/layout.h"
#include "ui/qt/drawing/frame_paint.h"
#include "ui/qt/drawing/graph_pane.h"
#include "ui/qt/elements/clock_box.h"
#include "ui/qt/elements/clock_text.h"
#include "ui/qt/elements/prediction_input.h"
#include "ui/qt/port/program_end.h"
#include "ui/qt/port/short_time_slices.h"
#include "ui/qt/stage/stage.h"
#include "ui/qt/stage/stage_accessible.h"

namespace hirei {
namespace {

// The longest sleep that lets no event in; events wait no longer than this:
// a frame at the initial speed, less than a screen's refresh. Waking the
// dispatcher costs more than a plain sleep.
constexpr double kLongestDeafSleepMs = 10.0;
// A frame wait ends with one more pass of the pump right after the pass that
// followed its wake: one this soon after the last finds nothing new worth
// a pass of its own, and what comes meanwhile waits a frame at most.
constexpr double kFreshPassMs = 0.05;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPort::QtPort(Stage& stage, const StageControls& controls, GraphPane& graph, FramePaint& frame_paint,
               InputHold::Filter lets_through, std::function<void(const std::string&)> show_share)
    : stage_(stage),
      controls_(controls),
      graph_(graph),
      frame_paint_(frame_paint),
      hold_(*stage.window(), std::move(lets_through)),
      show_share_(std::move(show_share)) {
    for (const Picture picture : {Picture::EastTrain, Picture::WestTrain}) {
        PlaceOf(picture) = stage_.decorations().PlaceOf(picture).topLeft();
    }
    // The line reports every change of its text, typed or set, even while
    // the box itself is kept quiet.
    QLineEdit* line = controls_.speed_box()->lineEdit();
    speed_text_ = line->text().toStdString();
    speed_changes_ = QObject::connect(line, &QLineEdit::textChanged,
                                      [this](const QString& text) { speed_text_ = text.toStdString(); });
    QLineEdit* clock = controls_.clock_box();
    clock_text_ = clock->text().toStdString();
    clock_changes_ = QObject::connect(clock, &QLineEdit::textChanged,
                                      [this](const QString& text) { clock_text_ = text.toStdString(); });
    // The frame waits run on this thread.
    AskForShortTimeSlices();
}

void QtPort::Segment(float x, float y, float dx, float dy, Colour colour) {
    stage_.Touch(stage_.drawing().Segment(x, y, dx, dy, colour));
}

void QtPort::Print(float x, float y, const std::string& text) {
    stage_.Touch(stage_.drawing().Print(x, y, FromUtf8(text)));
}

void QtPort::PrintInColour(float x, float y, const std::string& text, Colour colour) {
    stage_.Touch(stage_.drawing().Print(x, y, FromUtf8(text), colour));
}

float QtPort::PrintWidth(const std::string& text) const {
    return static_cast<float>(stage_.drawing().PrintWidth(FromUtf8(text)));
}

void QtPort::FillRect(int left, int top, int width, int height, Colour colour) {
    stage_.Touch(stage_.drawing().FillRect({left, top, width, height}, colour));
}

void QtPort::ShowGraph(bool shown) { graph_.SetShown(shown); }

void QtPort::ClearGraph() { graph_.Clear(); }

void QtPort::GraphDraw(const GraphShape& shape) { graph_.Draw(shape); }

void QtPort::SetGraphDescription(const std::string& text) { graph_.setAccessibleDescription(FromUtf8(text)); }

// Pictures keep their places in stage pixels; the stage shows them at the
// zoom factor.
float QtPort::PictureLeft(Picture picture) const { return static_cast<float>(PlaceOf(picture).x()); }

float QtPort::PictureTop(Picture picture) const { return static_cast<float>(PlaceOf(picture).y()); }

void QtPort::SetPictureLeft(Picture picture, float left) {
    PlaceOf(picture).setX(WholePixel(left));
    stage_.MovePicture(picture, PlaceOf(picture));
}

void QtPort::SetPictureTop(Picture picture, float top) {
    PlaceOf(picture).setY(WholePixel(top));
    stage_.MovePicture(picture, PlaceOf(picture));
}

void QtPort::SetEnabled(Control control, bool enabled) { controls_.control(control)->setEnabled(enabled); }

void QtPort::SetFocus(Control control) { controls_.control(control)->setFocus(Qt::OtherFocusReason); }

int QtPort::CheckValue(Control box) const {
    const QAbstractButton* check = controls_.button(box);
    return check != nullptr && check->isCheckable() && check->isChecked() ? 1 : 0;
}

// An option that becomes selected reports when it is toggled; set here, it
// reports nothing.
void QtPort::SetCheckValue(Control box, int value) {
    QAbstractButton* check = controls_.button(box);
    if (check == nullptr || !check->isCheckable()) return;
    const QSignalBlocker quiet(check);
    check->setChecked(value != 0);
}

bool QtPort::IsEnabled(Control control) const { return controls_.control(control)->isEnabled(); }

Direction QtPort::SelectedDirection() const {
    return controls_.button(Control::EastOption)->isChecked() ? Direction::East : Direction::West;
}

QtPort::~QtPort() {
    QObject::disconnect(speed_changes_);
    QObject::disconnect(clock_changes_);
}

std::string QtPort::SpeedText() const { return speed_text_; }

void QtPort::SetSpeedText(const std::string& text) {
    QComboBox* box = controls_.speed_box();
    const QSignalBlocker quiet(box);
    box->setEditText(FromUtf8(text));
}

std::string QtPort::DistanceText() const { return controls_.distance_box()->currentText().toStdString(); }

void QtPort::SetDistanceItem(int item) {
    QComboBox* box = controls_.distance_box();
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(item);
}

void QtPort::ShowShare(const std::string& setup_text) { show_share_(setup_text); }

void QtPort::ShowSubject(Subject subject) {
    for (const Element& e : StageElements()) {
        if (e.IsControl() && e.subject) controls_.control(*e.control)->setVisible(ShownIn(e, subject));
    }
    stage_.ShowSubject(subject);
}

void QtPort::SetSpeedItems(std::span<const char* const> items, int shown) {
    QComboBox* box = controls_.speed_box();
    const QSignalBlocker quiet(box);
    box->clear();
    for (const char* item : items) box->addItem(QString::fromUtf8(item));
    box->setCurrentIndex(shown);
}

void QtPort::SetPointB(int x) {
    for (const Element& e : StageElements()) {
        if (!IsPointBMark(e)) continue;
        const StageRect place = PointBPlace(e, x);
        stage_.MoveElement(e, QPoint(place.left, place.top));
    }
}

void QtPort::SetShown(Control control, bool shown) { controls_.control(control)->setVisible(shown); }

// Hidden by the lesson, whether or not the window is on the screen yet.
bool QtPort::IsShown(Control control) const {
    const QWidget* widget = controls_.control(control);
    return widget->isVisibleTo(widget->window());
}

void QtPort::OpenPredictionInput(const StageRect& place, const std::string& text) {
    // Wide enough for what a pupil writes, however narrow the card.
    constexpr int kNarrowest = 64;
    const int width = std::max(place.width, kNarrowest);
    const int left = place.left + (place.width - width) / 2;
    PredictionInput& input = *controls_.prediction_input;
    stage_.Place(&input, QRect(left, place.top, width, place.height));
    input.Open(FromUtf8(text));
}

void QtPort::ClosePredictionInput() { controls_.prediction_input->Close(); }

void QtPort::SetPredictionTally(const std::string& tally, const std::string& said) {
    stage_.SetLabelText(PredictionTally(), FromUtf8(tally));
    AnnounceNewText(stage_, PredictionTally());
    // Screen readers read the window's description as it changes: the
    // tally, and what has just been checked.
    stage_.window()->setAccessibleDescription(FromUtf8(said.empty() ? tally : tally + "。" + said));
}

void QtPort::SetClockText(const std::string& text) {
    // A run sets the minutes every frame; the box is laid out and repainted
    // only when they change. A change of zoom fits the shown text itself.
    if (text == clock_text_) return;
    ShowClockText(*controls_.clock_box(), FromUtf8(text), stage_.factor());
}

void QtPort::SetDirectionLabel(const std::string& text) {
    stage_.SetLabelText(DirectionLabel(), FromUtf8(text));
    AnnounceNewText(stage_, DirectionLabel());
}

void QtPort::SetTitle(const std::string& text) { stage_.window()->setWindowTitle(FromUtf8(text)); }

void QtPort::PumpEvents() {
    frame_paint_.PaintTouched();
    if (!pass_owed_ && NowMs() - passed_ms_ < kFreshPassMs) return;
    Pass(QEventLoop::AllEvents);
}

// Whatever was posted before a pass begins is delivered by it.
void QtPort::Pass(QEventLoop::ProcessEventsFlags flags) {
    pass_owed_ = false;
    QCoreApplication::processEvents(flags);
    passed_ms_ = NowMs();
}

void QtPort::PumpEventsUntil(double deadline_ms) {
    // The frame's drawing reaches the screen before the wait sleeps.
    frame_paint_.PaintTouched();
    // A pump nested inside a handler sets the alarm to its own deadline and
    // gives the enclosing pump's deadline back when it returns.
    const std::optional<double> enclosing = alarm_.Deadline();
    alarm_.Set(deadline_ms);
    if (deadline_ms - NowMs() > kLongestDeafSleepMs) {
        Pass(QEventLoop::WaitForMoreEvents);
    } else {
        // Events that come during so short a sleep are handled right after
        // it, before the deadline.
        alarm_.SleepUntilRung();
        Pass(QEventLoop::AllEvents);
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

// The held input is posted when the hold ends, often from a handler run
// inside a pass, which has already taken what it delivers: the next pass is
// owed to it however fresh the last one, or the input would wait for an
// event loop that may never come while the handlers fall back.
void QtPort::HoldInput(bool held) {
    hold_.SetHeld(held);
    if (!held) pass_owed_ = true;
}

void QtPort::EndProgram() { EndProgramNow(); }

double QtPort::NowMs() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

}  // namespace hirei

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/port.h"
#include "scene/board_boxes.h"
#include "scene/frame_wait.h"

namespace hirei {

class SubjectRules;

// What carries a run and its steps between frames and across nested clicks,
// whichever lesson is chosen.
struct LessonState {
    // The left edge of the active train picture.
    std::int16_t train_x = 0;
    // Whole minutes since the front passed Ａ.
    std::int16_t minutes = 0;
    // Set by the stop button; the timed part of a run reads it every frame.
    bool stop_requested = false;
    // Runs under way.
    std::int16_t runs_moving = 0;
    // Steps animating now, by kind: while one kind moves the train, a click
    // on the other step button is ignored.
    std::int16_t forward_steps_moving = 0;
    std::int16_t back_steps_moving = 0;
    // What the lesson last read of its controls: the direction chosen and
    // the boxes' ticks, read when the window opens and whenever one of them
    // is clicked; the scene draws from these, never from the controls.
    Direction direction = Direction::East;
    BoardBoxes boxes{};
    // The frames' pace, kept across runs, steps and the waits nested in them.
    FrameSchedule frames{};
    // The controls a setup fixed: greyed in the pupils' copy, and never
    // enabled again by a run's end or anything else.
    std::array<bool, kControlCount> fixed{};
    // Handlers running now, each nested inside the wait of the one before,
    // and whether the port holds the user's input because of their depth.
    std::int16_t handlers_running = 0;
    bool input_held = false;
    // A lesson chosen while another handler was under way, chosen once that
    // handler has returned.
    std::optional<Subject> subject_asked;
};

// One lesson on one front-end: the port it acts through, the state common
// to both lessons, and the lesson chosen with its own rules and records.
struct Lesson {
    // The lesson the window opens with, or another one.
    explicit Lesson(Port& port);
    Lesson(Port& port, Subject subject);
    ~Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    Port& port;
    LessonState state;
    Subject subject;
    // Replaced whole by a switch of lesson, so nothing of the other lesson's
    // records survives it.
    std::unique_ptr<SubjectRules> rules;
};

}  // namespace hirei

#pragma once

#include <cstdint>

#include "core/port.h"
#include "scene/cards.h"
#include "scene/frame_wait.h"
#include "scene/graph.h"
#include "scene/inverse_runs.h"

namespace hirei {

// What carries a run and its steps between frames and across nested clicks.
struct LessonState {
    // The left edge of the active train picture.
    std::int16_t train_x = 0;
    // Whole minutes since the front passed Ａ.
    std::int16_t minutes = 0;
    // Set by the stop button; the timed part of a run reads it every frame.
    bool stop_requested = false;
    // Runs under way: the lesson is not switched in the middle of one.
    std::int16_t runs_moving = 0;
    // The lesson chosen, and the runs the 反比例 lesson has gathered.
    Subject subject = Subject::Proportion;
    InverseRuns runs{};
    // Steps animating now, by kind: while one kind moves the train, a click
    // on the other step button is ignored.
    std::int16_t forward_steps_moving = 0;
    std::int16_t back_steps_moving = 0;
    // What the run and the steps since the last reset or start have plotted.
    Graph graph{};
    // The cards over the values written while the hide box was ticked.
    Cards cards;
    // The frames' pace, kept across runs, steps and the waits nested in them.
    FrameSchedule frames{};
    // Handlers running now, each nested inside the wait of the one before,
    // and whether the port holds the user's input because of their depth.
    std::int16_t handlers_running = 0;
    bool input_held = false;
};

// One lesson on one front-end: the port it acts through and its state.
struct Lesson {
    Port& port;
    LessonState state;
};

}  // namespace hirei

#pragma once

// Every handler the window dispatches to, one per handled event.
#include "app/settings_handlers.h"
#include "motion/start_run.h"
#include "motion/steps.h"
#include "scene/board.h"

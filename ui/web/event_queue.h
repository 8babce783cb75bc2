#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace hirei::web {

// The page's input reaches C++ only through a queue. Browser listeners push
// the event and wake the one pending wait; they never call into the module,
// because the C++ stack may be suspended in a frame wait, and only the
// program's own stack may suspend. The pump takes the events from the queue.
void InstallEventQueue();
// Queues every event of this type on target.
void QueueEvents(const emscripten::val& target, const char* type);

// The keys a listener stops the browser from acting on, by the focus kind
// of the element that has the focus ("speed", "clock", "button", "other";
// an element names its kind in data-keys). Only these keydowns are queued.
// With every_key set, every keydown is taken (while the key card shows).
void TakeKeys(const std::string& focus_kind, const std::vector<std::string>& names);
void TakeEveryKey(bool every_key);
// Leaves every key to the browser from now on.
void TakeNoKeys();

// The next queued event, or undefined; while input is held, the next
// resize only.
emscripten::val NextEvent();
void HoldQueuedInput(bool held);
// Suspends the program until performance.now() reaches deadline_ms (which
// may be infinity) or an event it may take is queued.
void SuspendUntilEventOr(double deadline_ms);
// Suspends briefly so that the browser runs its listeners and paints.
void YieldToBrowser();

}  // namespace hirei::web

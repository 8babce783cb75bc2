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
// Queues those of this type that land on target itself, none that bubble up
// to it from the elements on it.
void QueueOwnEvents(const emscripten::val& target, const char* type);

// The keys a listener stops the browser from acting on, by the focus kind
// of the element that has the focus ("speed", "clock", "button", "other";
// an element names its kind in data-keys). Only these keydowns are queued.
// With every_key set, every keydown is taken (while the key card shows).
void TakeKeys(const std::string& focus_kind, const std::vector<std::string>& names);
void TakeEveryKey(bool every_key);
// Leaves every key to the browser from now on.
void TakeNoKeys();

// Input that must not wait in the queue. What ends the program passes the
// hold, ahead of the input it holds. The listener toggles full screen
// itself, inside the user's gesture, where the browser allows the request;
// while every key is taken, the key waits in the queue like any other.
enum class AtOnce { EndsProgram, TogglesFullScreen };
void KeyAtOnce(const std::string& focus_kind, const std::string& name, AtOnce use);
void ClickAtOnce(const std::string& element_id, AtOnce use);

// Whether NextEvent has an event to give; while input is held, only resizes
// and what ends the program count.
bool HasQueuedEvent();
// The next queued event, or undefined; while input is held, only resizes
// and what ends the program.
emscripten::val NextEvent();
// While held, a key's auto-repeats are not queued: only a held key's first
// press acts. Typing and resizes are read afresh when they are handled, so
// one queued right after another of its kind is not queued again.
void HoldQueuedInput(bool held);
// Suspends the program until performance.now() reaches deadline_ms (which
// may be infinity) or an event it may take is queued.
void SuspendUntilEventOr(double deadline_ms);
// Suspends briefly so that the browser runs its listeners and paints.
void YieldToBrowser();

}  // namespace hirei::web

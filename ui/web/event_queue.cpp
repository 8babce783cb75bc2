#include "ui/web/event_queue.h"

#include <emscripten.h>

using emscripten::val;

// A wait is resumed through a MessageChannel task, never straight from the
// timer callback or inside an event dispatch: Chromium clamps timers set
// from timer callbacks nested five deep to 4 ms, and a click's own default
// action is undone after its listeners when it is cancelled, which would
// undo a tick the program applied from inside the dispatch.
// clang-format off
EM_JS(void, InstallQueueJs, (), {
    Module.events = [];
    Module.wake = null;
    Module.keyRule = { taken: {}, every: false };
    // While the lesson holds input, only resizes are taken from the queue.
    Module.inputHeld = false;
    Module.nextTaken = () => {
        if (!Module.inputHeld) return Module.events.length > 0 ? 0 : -1;
        return Module.events.findIndex((event) => event.type === "resize");
    };
    const channel = new MessageChannel();
    let resumeNext = null;
    channel.port1.onmessage = () => {
        const resume = resumeNext;
        resumeNext = null;
        resume();
    };
    Module.resumeSoon = (resume) => {
        resumeNext = resume;
        channel.port2.postMessage(0);
    };
    Module.queue = (event) => {
        if (event.type === "keydown") {
            const focus = (event.target.dataset && event.target.dataset.keys) || "other";
            const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
            event.hireiKey = (event.ctrlKey ? "Ctrl+" : "") + key;
            event.hireiFocus = focus;
            const taken = Module.keyRule.taken[focus] || [];
            if (!Module.keyRule.every && !taken.includes(event.hireiKey)) return;
        }
        // The program applies a click's change itself when it takes the click.
        if (event.type === "keydown" || event.type === "click") event.preventDefault();
        Module.events.push(event);
        if (Module.wake && Module.nextTaken() >= 0) Module.wake();
    };
});
// clang-format on

// clang-format off
EM_ASYNC_JS(void, SuspendUntilJs, (double deadline), {
    if (Module.nextTaken() >= 0) return;
    await new Promise((resolve) => {
        let timer = 0;
        Module.wake = () => {
            clearTimeout(timer);
            Module.wake = null;
            Module.resumeSoon(resolve);
        };
        // Timers count whole milliseconds and would cut a fraction off:
        // rounded up, they never ring before the deadline. Under one, resume
        // through the channel at once, which still lets the browser run its
        // tasks.
        const left = Math.ceil(deadline - performance.now());
        if (left === Infinity) {
            // Only an event wakes the idle wait.
        } else if (left < 1) {
            Module.wake();
        } else if (left >= 4) {
            // A timer this long is never clamped, however deeply timers
            // nest: resume from it straight away, one task a frame.
            timer = setTimeout(() => {
                Module.wake = null;
                resolve();
            }, left);
        } else {
            timer = setTimeout(Module.wake, left);
        }
    });
});
// clang-format on

// clang-format off
EM_JS(void, TakeNoKeysJs, (), { Module.keyRule = { taken: {}, every: false }; });
// clang-format on

// clang-format off
EM_ASYNC_JS(void, YieldJs, (), { await new Promise((resolve) => Module.resumeSoon(resolve)); });
// clang-format on

namespace hirei::web {

void InstallEventQueue() { InstallQueueJs(); }

void QueueEvents(const val& target, const char* type) {
    target.call<void>("addEventListener", val(type), val::module_property("queue"));
}

void TakeKeys(const std::string& focus_kind, const std::vector<std::string>& names) {
    val list = val::array();
    for (const std::string& name : names) list.call<void>("push", val(name));
    val::module_property("keyRule")["taken"].set(focus_kind, list);
}

void TakeEveryKey(bool every_key) { val::module_property("keyRule").set("every", every_key); }

void TakeNoKeys() { TakeNoKeysJs(); }

val NextEvent() {
    const int next = val::module_property("nextTaken")().as<int>();
    if (next < 0) return val::undefined();
    return val::module_property("events").call<val>("splice", next, 1)[0];
}

void HoldQueuedInput(bool held) { val::global("Module").set("inputHeld", held); }

void SuspendUntilEventOr(double deadline_ms) { SuspendUntilJs(deadline_ms); }

void YieldToBrowser() { YieldJs(); }

}  // namespace hirei::web

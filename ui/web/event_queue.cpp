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
    // A queue in order of arrival that takes from its head in constant time.
    const makeQueue = () => {
        const items = [];
        let head = 0;
        return {
            get length() { return items.length - head; },
            first: () => items[head],
            last: () => items[items.length - 1],
            push: (event) => items.push(event),
            take: () => {
                const event = items[head];
                items[head++] = undefined;
                if (head * 2 >= items.length) {
                    items.splice(0, head);
                    head = 0;
                }
                return event;
            },
        };
    };
    // What a hold keeps, and what passes it: resizes and the end of the
    // program. Both are taken in the order they came while input is let in.
    Module.events = { held: makeQueue(), passing: makeQueue() };
    let arrivals = 0;
    Module.wake = null;
    Module.keyRule = { taken: {}, atOnce: {}, every: false };
    Module.clickAtOnce = {};
    Module.inputHeld = false;
    Module.hasNext = () => Module.events.passing.length > 0 || (!Module.inputHeld && Module.events.held.length > 0);
    Module.nextEvent = () => {
        const { held, passing } = Module.events;
        if (Module.inputHeld || held.length === 0) return passing.length > 0 ? passing.take() : undefined;
        if (passing.length === 0 || held.first().hireiArrival < passing.first().hireiArrival) return held.take();
        return passing.take();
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
        let use = null;
        if (event.type === "keydown") {
            const focus = (event.target.dataset && event.target.dataset.keys) || "other";
            const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
            event.hireiKey = (event.ctrlKey ? "Ctrl+" : "") + key;
            event.hireiFocus = focus;
            const rule = Module.keyRule;
            const taken = rule.taken[focus] || [];
            if (!rule.every && !taken.includes(event.hireiKey)) return;
            event.preventDefault();
            if (event.repeat && Module.inputHeld) return;
            if (!rule.every) use = (rule.atOnce[focus] || {})[event.hireiKey] || null;
            if (use === "fullScreen" && event.repeat) return;
        } else if (event.type === "click") {
            // The program applies a click's change itself when it takes the click.
            event.preventDefault();
            use = Module.clickAtOnce[event.target.id] || null;
        }
        if (use === "fullScreen") {
            Module.toggleFullScreen();
            return;
        }
        const queue = use === "end" || event.type === "resize" ? Module.events.passing : Module.events.held;
        if ((event.type === "input" || event.type === "resize") && queue.length > 0 && queue.last().type === event.type) {
            return;
        }
        event.hireiArrival = ++arrivals;
        queue.push(event);
        if (Module.wake && Module.hasNext()) Module.wake();
    };
    // What lands on the element itself, not what bubbles up from those on it.
    Module.queueOwn = (event) => {
        if (event.target === event.currentTarget) Module.queue(event);
    };
});
// clang-format on

// clang-format off
EM_ASYNC_JS(void, SuspendUntilJs, (double deadline), {
    if (Module.hasNext()) return;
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
EM_JS(int, HasNextJs, (), { return Module.hasNext() ? 1 : 0; });
// clang-format on

// clang-format off
EM_JS(void, TakeNoKeysJs, (), { Module.keyRule = { taken: {}, atOnce: {}, every: false }; });
// clang-format on

// clang-format off
EM_ASYNC_JS(void, YieldJs, (), { await new Promise((resolve) => Module.resumeSoon(resolve)); });
// clang-format on

namespace hirei::web {

void InstallEventQueue() { InstallQueueJs(); }

void QueueEvents(const val& target, const char* type) {
    target.call<void>("addEventListener", val(type), val::module_property("queue"));
}

void QueueOwnEvents(const val& target, const char* type) {
    target.call<void>("addEventListener", val(type), val::module_property("queueOwn"));
}

void TakeKeys(const std::string& focus_kind, const std::vector<std::string>& names) {
    val list = val::array();
    for (const std::string& name : names) list.call<void>("push", val(name));
    val::module_property("keyRule")["taken"].set(focus_kind, list);
}

namespace {

const char* UseName(AtOnce use) { return use == AtOnce::EndsProgram ? "end" : "fullScreen"; }

}  // namespace

void KeyAtOnce(const std::string& focus_kind, const std::string& name, AtOnce use) {
    val at_once = val::module_property("keyRule")["atOnce"];
    if (at_once[focus_kind].isUndefined()) at_once.set(focus_kind, val::object());
    at_once[focus_kind].set(name, val(UseName(use)));
}

void ClickAtOnce(const std::string& element_id, AtOnce use) {
    val::module_property("clickAtOnce").set(element_id, val(UseName(use)));
}

void TakeEveryKey(bool every_key) { val::module_property("keyRule").set("every", every_key); }

void TakeNoKeys() { TakeNoKeysJs(); }

bool HasQueuedEvent() { return HasNextJs() != 0; }

val NextEvent() { return val::module_property("nextEvent")(); }

void HoldQueuedInput(bool held) { val::global("Module").set("inputHeld", held); }

void SuspendUntilEventOr(double deadline_ms) { SuspendUntilJs(deadline_ms); }

void YieldToBrowser() { YieldJs(); }

}  // namespace hirei::web

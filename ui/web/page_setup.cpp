/*
 * Applies the setup text in the page's address to a lesson and reports any problems with it.
 * ApplyPageSetup reads the fragment, hands it to ApplySetupText and stops if no problems come
 * back. Otherwise it warns on the console and builds the note, having first installed
 * Module.hideSetupNote, because ShowNote reads that property when it wires the close button.
 */
#include "ui/web/page_setup.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "lesson/lesson_setup.h"

using emscripten::val;

namespace hirei::web {
namespace {

// clang-format off
EM_JS(void, ReloadOnNewFragmentJs, (), {
    window.addEventListener("hashchange", () => location.reload());
});
// clang-format on

void ShowNote(const std::vector<std::string>& problems) {
    const val document = val::global("document");
    val note = document.call<val>("createElement", val("div"));
    note.set("id", val("SetupNote"));
    note.call<void>("setAttribute", val("role"), val("status"));
    for (const std::string& problem : problems) {
        val line = document.call<val>("createElement", val("p"));
        // Text, never markup: the problems quote the address.
        line.set("textContent", val(problem));
        note.call<void>("append", line);
    }
    val close = document.call<val>("createElement", val("button"));
    close.set("id", val("SetupNoteClose"));
    close.set("type", val("button"));
    close.set("textContent", val(std::string(kShareClose)));
    close.call<void>("setAttribute", val("aria-label"), val(std::string("授業セットの知らせを閉じる")));
    note.call<void>("append", close);
    close.call<void>("addEventListener", val("click"), val::module_property("hideSetupNote"));
    document.call<val>("getElementById", val("stage")).call<void>("append", note);
}

// clang-format off
EM_JS(void, InstallHideSetupNoteJs, (), {
    Module.hideSetupNote = () => { document.getElementById("SetupNote").hidden = true; };
});
// clang-format on

}  // namespace

void ApplyPageSetup(Lesson& lesson) {
    // Registered before the early returns below, so that a page opened without a fragment, or with
    // a faultless one, also reloads when the fragment changes.
    ReloadOnNewFragmentJs();
    const std::string fragment = val::global("location")["hash"].as<std::string>();
    // The hash is empty both without a fragment and for a bare "#"; otherwise it keeps its leading
    // "#", which is passed on to ApplySetupText.
    if (fragment.size() <= 1) return;
    const std::vector<std::string> problems = ApplySetupText(lesson, fragment);
    if (problems.empty()) return;
    const val console = val::global("console");
    for (const std::string& problem : problems) console.call<void>("warn", val("hirei: " + problem));
    InstallHideSetupNoteJs();
    ShowNote(problems);
}

}  // namespace hirei::web

#include "ui/web/full_screen.h"

#include <emscripten.h>

namespace hirei::web {

// clang-format off
EM_JS(void, InstallFullScreenJs, (), {
    const root = document.documentElement;
    const prefixed = !("onfullscreenchange" in document);
    const isOn = () => Boolean(prefixed ? document.webkitFullscreenElement : document.fullscreenElement);
    let wanted = false;
    let changing = false;
    const refused = () => {
        changing = false;
        wanted = isOn();
    };
    const settle = () => {
        if (wanted === isOn()) {
            changing = false;
            return;
        }
        changing = true;
        let done;
        if (!wanted) {
            done = prefixed ? document.webkitExitFullscreen() : document.exitFullscreen();
        } else {
            done = prefixed ? root.webkitRequestFullscreen() : root.requestFullscreen();
        }
        if (done) done.catch(refused);
    };
    // The next change is asked for a task later: Firefox refuses to leave
    // full screen from inside the event that says it has come.
    document.addEventListener(prefixed ? "webkitfullscreenchange" : "fullscreenchange", () => {
        if (changing) {
            setTimeout(settle, 0);
        } else {
            wanted = isOn();
        }
    });
    document.addEventListener(prefixed ? "webkitfullscreenerror" : "fullscreenerror", refused);
    Module.toggleFullScreen = () => {
        wanted = !wanted;
        if (!changing) settle();
    };
});
// clang-format on

// clang-format off
EM_JS(bool, HasFullScreenJs, (), {
    return Boolean(document.fullscreenEnabled || document.webkitFullscreenEnabled);
});
// clang-format on

void InstallFullScreen() { InstallFullScreenJs(); }

bool HasFullScreen() { return HasFullScreenJs(); }

}  // namespace hirei::web

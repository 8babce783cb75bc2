#pragma once

namespace hirei::web {

// Full screen for the whole page, toggled by the queue's listener inside
// the user's gesture (Module.toggleFullScreen). Each press toggles what the
// last one asked for, however fast the presses come: the page changes to it
// one request at a time, after the browser has finished the change before.
// Where the browser leaves full screen by its own means, the page follows.
void InstallFullScreen();
// Older iPad browsers know full screen only by its prefixed name; iPhones
// have none.
bool HasFullScreen();

}  // namespace hirei::web

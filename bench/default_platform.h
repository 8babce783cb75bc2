#pragma once

#include <QtGlobal>

namespace hirei::bench {

// The offscreen platform unless the caller chose one, such as xcb.
inline void UseOffscreenUnlessChosen() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace hirei::bench

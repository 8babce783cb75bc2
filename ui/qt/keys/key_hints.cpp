/*
 * Asks for the key hint of each control in turn and writes it on the control's widget; a control
 * without a hint keeps the texts it had.
 */
#include "ui/qt/keys/key_hints.h"

#include <QWidget>

#include "lesson/keys.h"
#include "ui/qt/stage/stage_controls.h"

namespace hirei {

void NameKeysOnButtons(const StageControls& controls) {
    for (int c = 0; c < kControlCount; ++c) {
        const auto control = static_cast<Control>(c);
        const std::optional<std::string> hint = KeyTooltip(control);
        if (!hint) continue;
        QWidget* widget = controls.control(control);
        widget->setToolTip(QString::fromStdString(*hint));
        widget->setAccessibleDescription(QString::fromStdString(*hint));
    }
}

}  // namespace hirei

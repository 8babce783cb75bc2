#include "ui/qt/keys/key_hints.h"

#include <QWidget>

#include "lesson/keys.h"
#include "ui/qt/stage/stage_controls.h"

namespace hirei {

void NameKeysOnButtons(const StageControls& controls) {
    for (Control button : {Control::ResetButton, Control::StartButton, Control::StopButton, Control::ForwardButton,
                           Control::BackButton, Control::ExitButton, Control::GraphBox, Control::HideBox}) {
        const std::optional<std::string> key = KeyNameOf(button);
        if (!key) continue;
        const QString hint = QStringLiteral("キー: %1").arg(QString::fromStdString(*key));
        QWidget* widget = controls.control(button);
        widget->setToolTip(hint);
        widget->setAccessibleDescription(hint);
    }
}

}  // namespace hirei

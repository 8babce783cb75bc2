#include "app/window/handler_dispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

#include "app/event_handlers.h"

namespace hirei {

void ConnectHandlers(const Form1Widgets& w, RuntimeSurface& s) {
    using Handler = void (*)(RuntimeSurface&);
    const Handler commandClicks[] = {Command1Click, Command2Click, Command3Click,
                                     Command4Click, Command5Click, Command6Click};
    for (std::size_t i = 0; i < w.command.size(); ++i) {
        QObject::connect(w.command[i], &QPushButton::clicked, [&s, handler = commandClicks[i]] { handler(s); });
    }
    for (std::size_t i = 0; i < w.option1.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        // Only the option that becomes selected raises the event.
        QObject::connect(w.option1[i], &QRadioButton::toggled, [&s, index](bool selected) {
            if (selected) {
                Option1Click(s, index);
            }
        });
    }
    for (std::size_t i = 0; i < w.check1.size(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        QObject::connect(w.check1[i], &QCheckBox::clicked, [&s, index] { Check1Click(s, index); });
    }
    // A pick from the list; typing into the text raises nothing.
    QObject::connect(w.combo1, &QComboBox::activated, [&s] { Combo1Click(s); });
}

}  // namespace hirei

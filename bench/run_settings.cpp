#include "bench/run_settings.h"

#include <QCheckBox>
#include <QComboBox>

#include <cstdint>

#include "app/event_handlers.h"
#include "app/window/form1.h"

namespace hirei::bench {

void TickAllBoxes(Form1& form) {
    const Form1Widgets& w = form.widgets();
    for (std::size_t i = 0; i < w.check1.size(); ++i) {
        w.check1[i]->setChecked(true);
        Check1Click(form.surface(), static_cast<std::int16_t>(i));
    }
    w.check2->setChecked(true);
}

void TypeSpeed(Form1& form, const std::string& text) {
    form.widgets().combo1->setEditText(QString::fromStdString(text));
}

}  // namespace hirei::bench

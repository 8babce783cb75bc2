#include "bench/run_settings.h"

#include <QCheckBox>
#include <QComboBox>

#include "lesson/settings.h"
#include "ui/qt/lesson_window.h"

namespace hirei::bench {

void TickAllBoxes(LessonWindow& window) {
    const WindowControls& w = window.widgets();
    for (QCheckBox* box : {w.number_line_box, w.table_box}) {
        box->setChecked(true);
        BoardBoxClicked(window.lesson());
    }
    w.values_box->setChecked(true);
}

void TypeSpeed(LessonWindow& window, const std::string& text) {
    window.widgets().speed_box->setEditText(QString::fromStdString(text));
}

}  // namespace hirei::bench

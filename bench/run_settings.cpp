/*
 * Sets the window's own widgets from code. Qt's setChecked does not emit clicked(), so BoxClicked
 * is called by hand where the lesson must react, and only after the box has its new state.
 */
#include "bench/run_settings.h"

#include <QAbstractButton>
#include <QComboBox>

#include "lesson/settings_handlers.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei::bench {

void TickAllBoxes(LessonWindow& window) {
    const StageControls& controls = window.controls();
    for (Control box : {Control::NumberLineBox, Control::TableBox}) {
        controls.button(box)->setChecked(true);
        BoxClicked(window.lesson(), box);
    }
    controls.button(Control::ValuesBox)->setChecked(true);
}

void ShowGraph(LessonWindow& window, bool shown) {
    window.controls().button(Control::GraphBox)->setChecked(shown);
    BoxClicked(window.lesson(), Control::GraphBox);
}

void HideValues(LessonWindow& window, bool hidden) {
    window.controls().button(Control::HideBox)->setChecked(hidden);
    BoxClicked(window.lesson(), Control::HideBox);
}

void TypeSpeed(LessonWindow& window, const std::string& text) {
    // The text goes in as given, leading space included, and no handler is called here.
    window.controls().speed_box()->setEditText(QString::fromStdString(text));
}

}  // namespace hirei::bench

#pragma once

namespace hirei {

// Makes screen readers announce the speed box by its name with its text as
// the value, the lesson window as a window, the graph pane as a chart, and
// the pictures, shapes, the dot and the labels that the stage paints as its
// children: graphics by their names and descriptions, labels by their texts.
// Qt otherwise names an editable combo box by its text on Linux, gives a
// plain top-level widget no window role, and knows nothing of what a widget
// paints.
void InstallAccessibleRoles();

}  // namespace hirei

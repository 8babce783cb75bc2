#pragma once

#include <QString>

class QLineEdit;

namespace hirei {

// Shows text in the clock box at its own size when its figures fit the box,
// as every minute from -9 to 99 does, and otherwise at the largest smaller
// size at which they fit, so that -10 or 322 never read as 10 or 22. A
// leading blank may scroll out of sight; the figures never do. Sizes are
// stage pixels, shown at the zoom factor.
void ShowClockText(QLineEdit& box, const QString& text, double factor);

}  // namespace hirei

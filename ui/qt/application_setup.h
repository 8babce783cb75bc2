#pragma once

#include <QIcon>

class QApplication;

namespace hirei {

// Before the QApplication exists: one layout pixel is one screen pixel,
// whatever the screen's density, because all drawing uses fixed pixels.
void PrepareDisplayEnvironment();

// Right after the QApplication exists: name, version, one style and palette
// on every machine (the style that follows the zoom), and the window font.
void ConfigureApplication(QApplication& app);

QIcon ProgramIcon();

}  // namespace hirei

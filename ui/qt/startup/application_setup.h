#pragma once

#include <QApplication>
#include <QIcon>

#include <memory>

namespace hirei {

// Before the QApplication exists: one layout pixel is one screen pixel,
// whatever the screen's density, because all drawing uses fixed pixels.
void PrepareDisplayEnvironment();

// Right after the QApplication exists: name, version, one style and palette
// on every machine (the style that follows the zoom), and the window font.
void ConfigureApplication(QApplication& app);

QIcon ProgramIcon();

// The application as the program, the benchmark and its probe all start
// it: the display prepared, Qt given only the program's name, then set up.
std::unique_ptr<QApplication> StartApplication(char* program_name);

}  // namespace hirei

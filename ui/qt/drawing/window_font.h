#pragma once

#include <QFont>
#include <QStringList>

namespace hirei {

// The installed Japanese faces, best first. When there is none the program
// says once on standard error which package brings one, and goes on.
const QStringList& JapaneseFaces();

// The window's Japanese gothic face at an em height in pixels. Pixel sizes
// keep every text the same size on screens of any density.
QFont WindowFont(int pixel_size, bool bold);

// The face of printed text: 27 pixels, bold, without antialiasing so that
// only the text colour reaches the drawing surface.
QFont PrintFont();

}  // namespace hirei

#pragma once

#include <QImage>

// The program's pictures, drawn from scratch on a white background, at
// scale times their size in the window: the same drawing at every scale,
// for screens that show the window zoomed.
QImage DrawSky(int scale);
QImage DrawTown(int scale);
// The eastbound railcar; the westbound one is its mirror image.
QImage DrawTrainEast(int scale);
// The window icon at size × size pixels, on a transparent background.
QImage DrawIcon(int size);

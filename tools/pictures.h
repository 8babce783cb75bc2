#pragma once

#include <QImage>

// The program's pictures, drawn from scratch on a white background.
QImage drawSky();
QImage drawTown();
// The eastbound railcar; the westbound one is its mirror image.
QImage drawTrainEast();
// The window icon at size × size pixels, on a transparent background.
QImage drawIcon(int size);

#pragma once

#include "ui/web/page_layout.h"

namespace hirei::web {

// Device pixels per stage pixel and per pane pixel.
struct PageScales {
    double stage;
    double graph;
};

// A viewport narrower than this, in CSS pixels, is a phone held upright:
// the page shows the narrow arrangement there (Arrange).
inline constexpr double kNarrowViewport = 600;

// Arranges the page for the browser's viewport and shows the stage, and the
// graph pane while it is shown, as large as fits, with their corners on
// whole device pixels so that the canvases map onto device pixels one to
// one. In a viewport as wide as kNarrowViewport or wider, the stage keeps
// its controls and is shown with the pane at one scale, aspect kept and
// centred both ways, however small the viewport: the pane right of the
// stage, or below it where that shows the two larger; in a 1000 x 509
// viewport the stage alone sits at (0, 0) at scale 1. In a narrower one,
// the stage's scene and board fill the viewport's width at its top, the
// deck of controls stands at its bottom and the pane as large as fits,
// centred, between them.
PageScales FitPage(PageElements& page);

}  // namespace hirei::web

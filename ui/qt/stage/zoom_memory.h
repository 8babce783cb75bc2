#pragma once

namespace hirei {

// The zoom factor kept between starts in the user's settings (organisation
// and application "hirei"): 1 when none was kept or it cannot be read.
double RememberedZoom();
void RememberZoom(double factor);

}  // namespace hirei

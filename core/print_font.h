#pragma once

namespace hirei {

// The em height of the board's prints, in stage pixels.
inline constexpr int kPrintPixels = 27;

}  // namespace hirei

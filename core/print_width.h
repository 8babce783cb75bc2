#pragma once

#include <string_view>

namespace hirei {

// The em height of the board's prints, in stage pixels. The print face is
// fixed-width: a half-width character takes half an em across and any
// other character a whole one.
inline constexpr int kPrintPixels = 27;

// How far a print of text reaches to the right of its x, in stage pixels.
double PrintWidth(std::string_view utf8);

}  // namespace hirei

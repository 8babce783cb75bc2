#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hirei {

// Reads a number the way the speed box is read: blanks, tabs and line feeds
// dropped everywhere, &H / &O prefixes, the longest leading number, "." as
// the point whatever the locale; no number reads as 0.
double ReadNumber(std::string_view text);

// A number as the clock and the board print it: a blank before values of 0
// and above, "-" before negative ones, at most 15 significant digits.
std::string NumberText(double value);
std::string NumberText(std::int16_t value);

// A number as pupils write it, for the lessons' texts that the board's own
// formats leave open: as NumberText, but with a 0 before the point of a
// fraction under 1: " 0.5", "-0.012".
std::string TextbookNumberText(double value);

// Rounds toward minus infinity.
double FloorWhole(double value);

// Rounds to the nearest whole number, an exact half to the even neighbour.
double RoundWhole(double value);

}  // namespace hirei

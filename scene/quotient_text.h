#pragma once

#include <string>

namespace hirei {

// y = d / x exactly, as pupils write it: the decimal when it ends (" 2.4",
// "-1.5", " 0.5"), otherwise the reduced fraction (" 12/7", "-120/7"), as a
// teacher writes a quotient that never ends. Values with more decimal places
// than a speed box shows print as their decimal.
std::string QuotientText(double d, double x);

}  // namespace hirei

/*
 * Fits the clock's text to its box: a canvas measures it in the box's own weight and family,
 * ClockTextPixels picks the size from those widths, and the box then gets font size, value and
 * scroll position.
 */
#include "ui/web/clock_text.h"

#include <algorithm>

#include "layout/clock_text_size.h"
#include "layout/layout.h"

using emscripten::val;

namespace hirei::web {
namespace {

// The clock box's border and padding on both sides (stage.css).
constexpr int kBorderAndPadding = 2 * 1 + 2 * 2;

val MeasuringContext() {
    // One canvas context is made on first use and kept for later measurements.
    static val context =
        val::global("document").call<val>("createElement", val("canvas")).call<val>("getContext", val("2d"));
    return context;
}

}  // namespace

void ShowClockText(val& box, const std::string& text) {
    // Leading blanks do not count towards the width: "  12" is measured as "12". For an all-blank
    // text the search gives npos, which min cuts to the length, leaving an empty string.
    const std::string figures = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const Element& element = ElementOf(Control::ClockBox);
    const val style = val::global("getComputedStyle")(box);
    const std::string face = style["fontWeight"].as<std::string>() + " %dpx " + style["fontFamily"].as<std::string>();
    val context = MeasuringContext();
    const int pixels = ClockTextPixels(element.font.pixels, kClockSmallestPixels,
                                       element.place.width - kBorderAndPadding, [&](int size) {
                                           std::string font = face;
                                           // Each try starts from a fresh copy, so the %d is still
                                           // there to replace.
                                           font.replace(font.find("%d"), 2, std::to_string(size));
                                           context.set("font", val(font));
                                           return context.call<val>("measureText", val(figures))["width"].as<double>();
                                       });
    box["style"].set("fontSize", val(std::to_string(pixels) + "px"));
    box.set("value", val(text));
    // A leading blank may scroll out of sight; the figures never do.
    box.set("scrollLeft", box["scrollWidth"]);
}

}  // namespace hirei::web

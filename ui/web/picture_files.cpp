/*
 * Looks the file name up in a table on the Emscripten module, falling back to the name itself.
 */
#include "ui/web/picture_files.h"

#include <emscripten/val.h>

using emscripten::val;

namespace hirei::web {

std::string PictureAddress(const std::string& file) {
    const val inside = val::module_property("pictureFiles");
    if (inside.isUndefined()) return file;
    const val address = inside[file];
    return address.isUndefined() ? file : address.as<std::string>();
}

}  // namespace hirei::web

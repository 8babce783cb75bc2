#pragma once

#include <string>

namespace hirei::web {

// The address to show a picture file from: the file's name beside the page,
// or the picture itself where the page carries its pictures inside (the
// page in one file).
std::string PictureAddress(const std::string& file);

}  // namespace hirei::web

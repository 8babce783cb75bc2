#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace hirei {

// A QR code's modules, size × size, row by row from the top left, true for
// a dark one. Every reader needs kQrQuietZone light modules around it.
struct QrCode {
    int size = 0;
    std::vector<bool> dark;

    bool Dark(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

inline constexpr int kQrQuietZone = 4;

// The whole pixels of a module for a code of size modules, its quiet zone
// included, in a square of side pixels: every module alike, so that a
// camera reads sharp edges. At least 1.
int QrModulePixels(int size, int side);

// The smallest QR code of the text's bytes at error correction level M or
// higher where that fits in the same size; none for a text longer than the
// largest code (version 40) holds at level M, 2331 bytes.
std::optional<QrCode> QrModules(std::string_view text);

}  // namespace hirei

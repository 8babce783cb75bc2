#include "core/qr_code.h"

#include <qrcodegen.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hirei {

// Level M is what readers are made for; the library raises it where the
// same size allows, so that a projected code stands more blur.
std::optional<QrCode> QrModules(std::string_view text) {
    // The library works in the text's own buffer, as large as the largest code.
    if (text.size() > qrcodegen_BUFFER_LEN_MAX) return std::nullopt;
    std::vector<std::uint8_t> data(qrcodegen_BUFFER_LEN_MAX);
    std::vector<std::uint8_t> code(qrcodegen_BUFFER_LEN_MAX);
    std::copy(text.begin(), text.end(), data.begin());
    if (!qrcodegen_encodeBinary(data.data(), text.size(), code.data(), qrcodegen_Ecc_MEDIUM, qrcodegen_VERSION_MIN,
                                qrcodegen_VERSION_MAX, qrcodegen_Mask_AUTO, true)) {
        return std::nullopt;
    }
    QrCode modules{qrcodegen_getSize(code.data()), {}};
    modules.dark.reserve(static_cast<std::size_t>(modules.size * modules.size));
    for (int y = 0; y < modules.size; ++y) {
        for (int x = 0; x < modules.size; ++x) modules.dark.push_back(qrcodegen_getModule(code.data(), x, y));
    }
    return modules;
}

int QrModulePixels(int size, int side) { return std::max(1, side / (size + 2 * kQrQuietZone)); }

}  // namespace hirei

#include "core/qr_code.h"

#include <qrcodegen.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace hirei {

// Level M is what readers are made for; the library raises it where the
// same size allows, so a projected code stands more blur. The length is
// checked first: the page is built without exceptions, where the
// library's error for a long text would end the program.
std::optional<QrCode> QrModules(std::string_view text) {
    if (text.size() > kLongestQrText) return std::nullopt;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)}, qrcodegen::QrCode::Ecc::MEDIUM);
    QrCode modules{code.getSize(), {}};
    modules.dark.reserve(static_cast<std::size_t>(modules.size * modules.size));
    for (int y = 0; y < modules.size; ++y) {
        for (int x = 0; x < modules.size; ++x) modules.dark.push_back(code.getModule(x, y));
    }
    return modules;
}

int QrModulePixels(int size, int side) { return std::max(1, side / (size + 2 * kQrQuietZone)); }

}  // namespace hirei

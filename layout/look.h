#pragma once

#include <array>

#include "core/colour.h"

namespace hirei {

// The Japanese gothic faces that every text is set in, best first: the
// layout was made for the first; IPA P Gothic is the one the Debian package
// brings; the others are faces of the same kind that desktops, phones and
// tablets carry. A front-end takes the first one its device has.
inline constexpr auto kJapaneseFaces = std::to_array<const char*>({
    "ＭＳ Ｐゴシック",
    "MS PGothic",
    "IPAPGothic",
    "IPA Pゴシック",
    "Hiragino Kaku Gothic ProN",
    "Hiragino Sans",
    "Yu Gothic UI",
    "Yu Gothic",
    "YuGothic",
    "Meiryo",
    "Noto Sans CJK JP",
    "Noto Sans JP",
    "Source Han Sans JP",
    "VL PGothic",
    "VL Gothic",
    "TakaoPGothic",
    "Takao Gothic",
});

// The key card: a white card in a navy border, its closing hint in grey.
inline constexpr Rgb kKeyCardBorderColour{0, 0, 128};
inline constexpr Rgb kKeyCardHintColour{64, 64, 64};

}  // namespace hirei

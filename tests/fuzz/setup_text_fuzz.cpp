// Feeds arbitrary bytes to the setup's reader, as a link or --setup could
// bring them: it must end, say each problem in one safe line within the
// bound, and take only what writes a text that reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/setup_text.h"

namespace {

constexpr const char* kDistances[] = {" 6", "12", "18", "24", "-6", "-12", "-18", "-24"};
const hirei::SetupChoices kChoices{{{"proportion", hirei::Subject::Proportion}, {"inverse", hirei::Subject::Inverse}},
                                   kDistances};

void Require(bool holds, const char* what, const std::string& detail) {
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
        std::abort();
    }
}

// Well-formed UTF-8 with no control character: one line a teacher reads.
void RequireOneLine(const std::string& line) {
    std::size_t at = 0;
    while (at < line.size()) {
        const auto lead = static_cast<unsigned char>(line[at]);
        Require(lead >= 0x20 && lead != 0x7F && (lead < 0x80 || (lead >= 0xC2 && lead < 0xF5)), "bad lead byte", line);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        Require(at + length <= line.size(), "cut sequence", line);
        for (std::size_t i = 1; i < length; ++i) {
            Require((static_cast<unsigned char>(line[at + i]) & 0xC0) == 0x80, "bad continuation", line);
        }
        // C1 controls: U+0080 to U+009F.
        Require(!(lead == 0xC2 && static_cast<unsigned char>(line[at + 1]) < 0xA0), "C1 control", line);
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const hirei::SetupReading reading = hirei::ReadSetup(text, kChoices);
    Require(reading.problems.size() <= hirei::kMostSetupProblems + 1, "too many problems",
            std::to_string(reading.problems.size()));
    for (const std::string& line : reading.problems) {
        Require(line.size() < 400, "problem too long", line);
        RequireOneLine(line);
    }
    const std::string written = hirei::SetupText(reading.setup, kChoices);
    Require(written.size() <= hirei::kLongestSetupText, "written text too long", written);
    const hirei::SetupReading again = hirei::ReadSetup(written, kChoices);
    Require(again.setup == reading.setup, "setup does not read back", written);
    Require(again.problems.empty(), "written text has problems", written);
    return 0;
}

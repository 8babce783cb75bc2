/*
 * Checks QR codes in two ways: one short text against a stored pattern of modules, and several
 * texts by drawing each code to an image file and having an outside reader decode it. The pattern
 * catches a build that differs, while the reader shows that the codes can be read at all. The
 * remaining tests cover pixel scaling and the limits on text length.
 */
#include "core/qr_code.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace hirei {
namespace {

// The picture of a code as a reader sees it: the quiet zone around it,
// each module a square of scale pixels, as a binary PGM.
std::string WritePicture(const QrCode& code, int scale, const std::string& name) {
    const int side = (code.size + 2 * kQrQuietZone) * scale;
    const std::string path = testing::TempDir() + name + ".pgm";
    std::ofstream file(path, std::ios::binary);
    file << "P5\n" << side << ' ' << side << "\n255\n";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int mx = x / scale - kQrQuietZone;
            const int my = y / scale - kQrQuietZone;
            // Pixels of the quiet zone give a negative mx or my, or one at or past code.size; the
            // range tests come first so that Dark is asked only about modules inside the code.
            const bool dark = mx >= 0 && my >= 0 && mx < code.size && my < code.size && code.Dark(mx, my);
            file.put(dark ? '\0' : '\xff');
        }
    }
    // The stream closes as the function returns, so the picture is complete on disk before the
    // reader opens it.
    return path;
}

// What zbar, a reader these tests install, reads in the picture.
std::string Decoded(const std::string& path) {
    // --raw prints the text without the name of the code's type in front.
    const std::string command = "zbarimg --raw -q --nodbus " + path;
    FILE* pipe = popen(command.c_str(), "r");
    // Failures come back as text, so the caller's comparison fails and shows the reason.
    if (!pipe) return "(cannot run zbarimg)";
    std::string out;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    const int status = pclose(pipe);
    if (status != 0) return "(zbarimg ended with " + std::to_string(status) + ": install zbar-tools)";
    // Drops only the one line feed that the reader adds after the text.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// A short link's code, module by module: the page's code, compiled from
// the library's source, is the window's.
TEST(QrCode, AShortLinkGivesTheSameModulesInEveryBuild) {
    const std::vector<std::string> expected = {
        "#######..###.##...#######", "#.....#..#....##..#.....#", "#.###.#.##.#..#.#.#.###.#",
        "#.###.#.##...##...#.###.#", "#.###.#.###..#..#.#.###.#", "#.....#.#.##...##.#.....#",
        "#######.#.#.#.#.#.#######", "........#.##..#.#........", "#.#####...#.###...#####..",
        "##..#...#..#.#..#..#.#.#.", "##...#######.#####.#.####", ".#..##....#.......###..##",
        "#######.###.#####.#.###..", "####....###...#.#..#.....", "#.##..####.######.#....##",
        "#..##.....##.....#.#....#", "#.#...#.#.#############..", "........#...#...#...###..",
        "#######..##...#.#.#.#..##", "#.....#.###...#.#...##.##", "#.###.#.##..###########..",
        "#.###.#.##.#..#..####.###", "#.###.#.#.#..#.....#.##.#", "#.....#..####..###......#",
        "#######.#....##...#.#####",
    };
    const std::optional<QrCode> code = QrModules("hirei.html#lesson=inverse");
    ASSERT_TRUE(code);
    // Must stop the test on a mismatch, since the loop indexes the 25 expected rows by y.
    ASSERT_EQ(code->size, 25);
    for (int y = 0; y < code->size; ++y) {
        std::string row;
        for (int x = 0; x < code->size; ++x) row += code->Dark(x, y) ? '#' : '.';
        EXPECT_EQ(row, expected[static_cast<std::size_t>(y)]) << "row " << y;
    }
}

TEST(QrCode, EachCodeReadsBackAsItsText) {
#ifdef __EMSCRIPTEN__
    // Skipping returns from the test here, before a reader process is started.
    GTEST_SKIP() << "the reader runs on the desktop build";
#endif
    std::string long_link = "http://192.168.1.20:8080/#lesson=inverse";
    while (long_link.size() < 700) long_link += "&speed=12345678901234567890";
    std::string longest(2331, 'a');
    // 7 and 94 share no factor, so the text runs through all 94 visible ASCII characters, from '!'
    // to '~', before repeating: '!', '(', '/' and so on.
    for (std::size_t i = 0; i < longest.size(); ++i) longest[i] = static_cast<char>('!' + i * 7 % 94);
    // A code's side is 17 + 4 * version modules, so 25 is version 2 and 177 is version 40, the
    // largest.
    const struct {
        std::string text;
        int size;
    } cases[] = {
        {"hirei.html#lesson=inverse", 25},
        // The issue's example, served to a class: a code of 41 modules.
        {"http://192.168.1.20:8080/#lesson=inverse&distance=18&speed=3&direction=west&show=line,table,graph&hide", 41},
        {"file:///home/sensei/%E6%8E%88%E6%A5%AD/hirei.html#lesson=proportion&speed=1.5&fix=lesson,speed", 41},
        {long_link, 105},
        {longest, 177},
    };
    // Numbers the pictures so that each case writes its own file.
    int picture = 0;
    for (const auto& [text, size] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const std::optional<QrCode> code = QrModules(text);
        ASSERT_TRUE(code);
        EXPECT_EQ(code->size, size);
        EXPECT_EQ(Decoded(WritePicture(*code, 4, "qr" + std::to_string(picture++))), text);
    }
}

TEST(QrCode, ModulesAreWholePixelsThatFitTheSquareWithTheQuietZone) {
    // The quiet zone takes four modules on each side: 885 / (49 + 8) is 15.5, rounded down to 15.
    EXPECT_EQ(QrModulePixels(49, 885), 15);
    EXPECT_EQ(QrModulePixels(41, 885), 18);
    EXPECT_EQ(QrModulePixels(21, 29), 1);
    // 177 + 8 modules cannot fit in 100 pixels, yet the result stays at 1 rather than 0.
    EXPECT_EQ(QrModulePixels(177, 100), 1);
}

TEST(QrCode, ATextBeyondTheLargestCodeHasNone) {
    // One byte more than the longest text that reads back above.
    EXPECT_FALSE(QrModules(std::string(2332, 'a')));
    EXPECT_FALSE(QrModules(std::string(100000, '\0')));
    const std::optional<QrCode> empty = QrModules("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size, 21);
}

}  // namespace
}  // namespace hirei

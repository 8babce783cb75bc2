/*
 * Checks where FindPageFolder looks for the page, given the path of the program. Each test builds
 * a small tree under a temporary root and expects either the folder found or a sentence naming the
 * places tried.
 */
#include "server/page_folder.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

namespace hirei {
namespace {

namespace fs = std::filesystem;

class PageFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's trees;
        // what an earlier run left under the same id is removed first.
        root_ = fs::temp_directory_path() / ("hirei-page-folder-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    void Page(const fs::path& folder) {
        fs::create_directories(root_ / folder);
        std::ofstream(root_ / folder / "index.html") << "<!doctype html>";
    }
    fs::path root_;
};

TEST_F(PageFolderTest, ThePageBuiltBesideTheProgramComesFirstThenTheInstalledOne) {
    Page("build/page");
    Page("usr/share/hirei/page");
    // Neither program file exists: the path alone leads to the folder. Paths compare by their
    // text, so a result still holding ".." would not be equal.
    EXPECT_EQ(std::get<fs::path>(FindPageFolder(root_ / "build/hirei")), root_ / "build/page");
    EXPECT_EQ(std::get<fs::path>(FindPageFolder(root_ / "usr/bin/hirei")), root_ / "usr/share/hirei/page");
}

TEST_F(PageFolderTest, WithoutAPageItNamesBothPlacesItLooked) {
    // A folder without the page's index.html is no page.
    fs::create_directories(root_ / "usr/bin/page");
    const auto found = FindPageFolder(root_ / "usr/bin/hirei");
    // Stops here if a folder was found, since std::get on the wrong alternative throws.
    ASSERT_TRUE(std::holds_alternative<std::string>(found));
    EXPECT_EQ(std::get<std::string>(found),
              "no page to serve: neither " + (root_ / "usr/bin/page").string() + " (a build with the page) nor " +
                  (root_ / "usr/share/hirei/page").string() + " (the installed package) holds one");
}

}  // namespace
}  // namespace hirei

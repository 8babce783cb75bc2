/*
 * Checks how EntityTagOf turns content into a quoted hash and how NoneMatchNames finds such a tag
 * in an If-None-Match header.
 */
#include "server/entity_tag.h"

#include <gtest/gtest.h>

namespace hirei {
namespace {

TEST(EntityTag, IsTheContentsSha256Quoted) {
    // The test vectors of FIPS 180-2.
    EXPECT_EQ(EntityTagOf("abc"), "\"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\"");
    // Empty content is hashed like any other and gets a full tag.
    EXPECT_EQ(EntityTagOf(""), "\"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\"");
    EXPECT_NE(EntityTagOf("abd"), EntityTagOf("abc"));
}

TEST(EntityTag, IfNoneMatchNamesTheTagByWeakComparison) {
    const char* tag = "\"5e\"";
    const struct {
        const char* header;
        bool names;
    } cases[] = {
        {"\"5e\"", true},
        {"W/\"5e\"", true},
        {"\"1f\", \"5e\"", true},
        {"\"1f\",\"5e\" ,\"77\"", true},
        {" * ", true},
        {"\"5f\"", false},
        {"\"1f\", W/\"5f\"", false},
        {"5e", false},
        {"\"5e", false},
        {"", false},
        {",", false},
    };
    // The quotes belong to the tag: a bare 5e matches nothing, while W/ in front makes no
    // difference.
    for (const auto& c : cases) EXPECT_EQ(NoneMatchNames(c.header, tag), c.names) << c.header;
}

}  // namespace
}  // namespace hirei

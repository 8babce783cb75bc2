/*
 * Feeds command lines through a real QCommandLineParser and checks the view options read from
 * them, including the error text for a refused scale.
 */
#include "ui/qt/startup/view_options.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>

namespace hirei {
namespace {

ViewOptions Read(const QStringList& arguments) {
    QCommandLineParser parser;
    AddViewOptions(parser);
    // The parser takes the first entry for the program's name, so without one it would skip the
    // first option.
    EXPECT_TRUE(parser.parse(QStringList{QStringLiteral("hirei")} + arguments)) << parser.errorText().toStdString();
    return ReadViewOptions(parser);
}

TEST(ViewOptions, ScaleAndFullScreenAreRead) {
    EXPECT_FALSE(Read({}).scale.has_value());
    EXPECT_FALSE(Read({}).full_screen);
    EXPECT_DOUBLE_EQ(Read({QStringLiteral("--scale"), QStringLiteral("1.5")}).scale.value_or(0), 1.5);
    EXPECT_DOUBLE_EQ(Read({QStringLiteral("--scale=4")}).scale.value_or(0), 4);
    EXPECT_TRUE(Read({QStringLiteral("--fullscreen")}).full_screen);
}

TEST(ViewOptions, AScaleThatCannotBeUsedIsNamedInTheError) {
    // 0.4 and 4.5 lie just outside the range; "nan" does convert to a number, but compares false
    // with both bounds.
    for (const char* bad : {"0.4", "4.5", "zwei", "", "nan", "1,5"}) {
        const ViewOptions options = Read({QStringLiteral("--scale"), QString::fromUtf8(bad)});
        EXPECT_FALSE(options.scale.has_value()) << bad;
        EXPECT_TRUE(options.error.contains(QStringLiteral("0.5 to 4"))) << bad;
        EXPECT_TRUE(options.error.contains(QString::fromUtf8(bad))) << bad;
    }
}

}  // namespace
}  // namespace hirei

/*
 * Shows the key card over the stage, grabs it into an image without alpha and checks single pixels
 * of its border and inside.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "tests/gui/window_fixture.h"
#include "ui/qt/keys/key_card_view.h"

namespace hirei {
namespace {

using WindowLook = OpenedWindow;

TEST_F(WindowLook, TheKeyCardIsWhiteInANavyBorderTwoPixelsWide) {
    auto* card = form.findChild<KeyCardView*>(QStringLiteral("KeyCard"));
    ASSERT_NE(card, nullptr);
    card->ShowOver(form.stage());
    const QImage shot = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor navy(0, 0, 128);
    const int middle = shot.height() / 2;
    EXPECT_EQ(shot.pixelColor(0, middle), navy);
    EXPECT_EQ(shot.pixelColor(1, middle), navy);
    EXPECT_EQ(shot.pixelColor(2, middle), kWhite);
    // Row 2 lies just under the top border, so the navy in column width - 2 belongs to the right
    // one.
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, 2), navy);
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 1), navy);
}

}  // namespace
}  // namespace hirei

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/gui/form1_fixture.h"

namespace hirei {
namespace {

struct Named {
    const char* element;
    const char* name;
};

TEST_F(OpenedForm1, EveryControlIsAnnouncedByItsText) {
    const Named controls[] = {
        {"Command1", "初期設定"}, {"Command2", "スタート"}, {"Command3", "ストップ"}, {"Command4", "進む"},
        {"Command5", "戻る"},     {"Command6", "終了"},     {"Option1(0)", "東へ"},  {"Option1(1)", "西へ"},
        {"Check1(0)", "数直線"},  {"Check1(1)", "表"},      {"Check2", "数値"},
        {"Text1", "地点Ａを通過してからの時間（分）"},        {"Combo1", "分速（km）"},
    };
    for (const Named& c : controls) {
        QWidget* widget = form.element(QString::fromUtf8(c.element));
        ASSERT_NE(widget, nullptr) << c.element;
        EXPECT_EQ(widget->accessibleName().toStdString(), c.name) << c.element;
    }
}

TEST_F(OpenedForm1, PicturesTheDotAndTheBoardHaveJapaneseNamesAndDescriptions) {
    for (const char* element : {"Image1", "Image2", "Image3", "Image4", "Shape1", "Board"}) {
        QWidget* widget = form.element(QString::fromLatin1(element));
        ASSERT_NE(widget, nullptr) << element;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << element;
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << element;
        // Japanese text: at least one character beyond Latin-1.
        const QString text = widget->accessibleName() + widget->accessibleDescription();
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() > 0xFF; })) << element;
    }
}

TEST_F(OpenedForm1, TheBoardAreaHidesNothingDrawnBeneathIt) {
    form.surface().Segment(100, 300, 50, 0, Colour::Black);
    EXPECT_EQ(Pixel(120, 300), kBlack);
}

}  // namespace
}  // namespace hirei

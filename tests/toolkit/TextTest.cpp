/*
 * Tests how text is laid out in bitmap glyphs, which glyphs each style owns and when a text goes
 * to the system font instead. The layout tests use a small font of four glyphs with known widths,
 * so positions can be added up by hand. The style tests read the real glyph tables and libraries.
 * The fallback tests go through `ui::text` and `ui::freeText`, telling the outcomes apart by the
 * type of node and by what the harness logged.
 */
#include <gtest/gtest.h>
#include <tuple>

#include "runtime/display/SystemText.h"
#include "support/Harness.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/UIEngine.h"
#include "toolkit/font/FontChangeLine.h"
#include "toolkit/font/FontLibrary.h"
#include "toolkit/font/GlyphTables.h"
#include "toolkit/font/HavaCnInStr.h"
#include "toolkit/font/TextStyles.h"

namespace toolkit {
namespace {

class TextTest : public testing::Test {
protected:
    TextTest() {
        // Called for its effect: the engine has to be installed before styles and texts are asked
        // for.
        UIEngine::installed();
        // Widths are 38, 40, 37 and, for the space, 40, all 42 high. The sums in the layout
        // examples rest on these numbers.
        font.setRectsData({{U'甲', {0, 0, 38, 42}},
                           {U'乙', {0, 0, 40, 42}},
                           {U'丙', {0, 0, 37, 42}},
                           {U' ', {0, 0, 40, 42}}},
                          0, 0);
    }

    // A text in glyphs is a sprite of images. System text is not a sprite, and null also gives
    // false.
    static bool inGlyphs(const rt::Ptr<rt::Node>& text) { return dynamic_cast<rt::Sprite*>(text.get()); }

    static std::vector<rt::Point> glyphPlaces(const rt::Ptr<rt::Sprite>& text) {
        std::vector<rt::Point> places;
        for (const auto& child : text->children()) {
            // Children that are not images are skipped, so the list holds the places of drawn
            // glyphs alone.
            if (dynamic_cast<rt::Image*>(child.get())) places.push_back(child->position());
        }
        return places;
    }

    support::Harness harness;
    FontLibrary font{"Blue"};
};

TEST_F(TextTest, LayoutExamples) {
    const struct {
        const char* text;
        int width;
        const char* align;
        int lineGap;
        int spacing;
        rt::Point size;
        std::vector<rt::Point> places;
    } cases[] = {
        {"甲乙甲丙", 300, "C", 0, 0, {300, 42}, {{73.5, 0}, {111.5, 0}, {151.5, 0}, {189.5, 0}}},
        {"甲乙甲丙", 160, "C", 0, 0, {0, 0}, {}},  // no room for the space after it
        {"甲乙甲丙", 193, "L", 0, 0, {193, 42}, {{0, 0}, {38, 0}, {78, 0}, {116, 0}}},
        {"甲 乙 丙", 100, "L", -1, 0, {100, 124}, {{0, 0}, {0, 41}, {0, 82}}},
        {"甲乙 丙", 130, "R", 0, -1, {130, 84}, {{53, 0}, {90, 0}, {93, 42}}},
        {" 甲", 0, "R", 0, 2, {80, 42}, {{0, 0}, {42, 0}}},
        {" 甲", 100, "L", 0, 0, {100, 42}, {{0, 0}}},
        {"甲  乙", 130, "R", 0, 0, {130, 84}, {{52, 0}, {90, 0}, {90, 42}}},  // the first space stays above
        {"甲 乙乙乙 丙", 100, "L", 0, 0, {100, 42}, {{0, 0}}},  // ends at the word that cannot fit
    };
    for (const auto& each : cases) {
        // The inner parentheses matter: they make a `std::string` first, as two character pointers
        // cannot be added.
        SCOPED_TRACE(each.text + (" in " + std::to_string(each.width)));
        const auto text =
            FontChangeLine::layOut(font, each.text, each.width, each.align, each.lineGap, each.spacing);
        EXPECT_EQ(glyphPlaces(text), each.places);
        EXPECT_EQ((rt::Point{text->width(), text->height()}), each.size);
    }
}

TEST_F(TextTest, SideTrimsPullNeighboursTogether) {
    font.setCharMdfOffset(U'乙', 3, 5);
    const auto text = FontChangeLine::layOut(font, "甲乙丙");
    // The left trim moves the glyph itself from 38 to 35, and the right trim moves the next one
    // from 35 + 40 to 70. The width follows: 70 + 37 = 107.
    EXPECT_EQ(glyphPlaces(text), (std::vector<rt::Point>{{0, 0}, {35, 0}, {70, 0}}));
    EXPECT_EQ(text->width(), 107);
}

TEST_F(TextTest, EveryStyleHasAllItsGlyphsAtTheirSizes) {
    const struct {
        const char* style;
        int height;
        std::array<int, 11> widths;  // of the space and the digits
        std::u32string_view others;
    } styles[] = {
        {"AntPoint", 60, {19, 52, 31, 50, 44, 47, 42, 46, 42, 44, 47}, U"/:"},
        {"Gray", 48, {44, 44, 22, 39, 35, 39, 36, 39, 35, 36, 40}, U""},
        {"Orange", 70, {57, 57, 36, 55, 49, 52, 47, 51, 47, 49, 52}, U""},
        {"PageNum",
         112,
         {86, 71, 40, 63, 59, 64, 59, 64, 59, 60, 64},
         U"!?,.+-*/':点击块就能使用道具加载中更多管卡即将开启敬请期待"},
        {"Blue",
         42,
         {40, 26, 14, 23, 22, 24, 22, 24, 21, 22, 23},
         U"+-*/"
         U":%元第关神秘宝箱背包礼补充钻石体力区域解锁道具游戏内帮助公告日登陆奖励分数收集历史最高提示更新客服"
         U"每消除温馨首手畅玩兑换码获得"},
        {"GreenBtn",
         55,
         {40, 27, 23, 27, 28, 27, 27, 27, 27, 28, 27},
         U"+-*返回道具补充开启宝箱领取奖励下一关页立即恢复解锁使用确定始继续游戏知了好的购买获"},
        {"GreenNum", 38, {24, 22, 11, 19, 18, 20, 18, 20, 18, 19, 20}, U"!?,.+-*x"},
        {"HiSocre", 61, {40, 43, 21, 38, 35, 39, 36, 39, 35, 35, 39}, U"!?,.+-*"},
        {"Red",
         41,
         {38, 26, 14, 23, 22, 24, 22, 24, 21, 22, 23},
         U"+-*步数用完目标丢失未达成退出游戏离开关闭提示支付败宝藏"},
        {"YwlRedBtn",
         57,
         {20, 27, 23, 27, 28, 27, 27, 27, 27, 28, 27},
         U"+-*:￥再试一次退出游戏放弃离开始恢复购买关闭补满过目标解锁第日元原现价"},
        {"DiJiGuan", 150, {89, 105, 64, 99, 90, 98, 92, 96, 90, 93, 95}, U"+第关"},
    };
    const GlyphTables tables = readGlyphTables();
    // Heights are checked for all characters, but widths just for the first eleven, the space and
    // the digits. Strings are UTF-32, so one element is one character and an index matches its
    // width.
    for (const auto& [style, height, widths, others] : styles) {
        // The order must stay space, then 0 to 9, to match the columns of `widths`.
        const std::u32string characters = U" 0123456789" + std::u32string(others);
        // A glyph too many would keep a text that is meant to fall back in the style.
        EXPECT_EQ(tables.at(style).size(), characters.size()) << style;
        for (std::size_t index = 0; index < characters.size(); ++index) {
            SCOPED_TRACE(style + (" glyph " + std::to_string(index)));
            const auto glyph = FontLibrary::getFontLibraryBy(style)->getChar(characters[index]);
            // Stops at a missing glyph, since its size is read next.
            ASSERT_TRUE(glyph);
            EXPECT_EQ(glyph->height(), height);
            if (index < widths.size()) {
                EXPECT_EQ(glyph->width(), widths[index]);
            }
        }
    }
}

TEST_F(TextTest, GlyphsOfAPinnedWidthKeepIt) {
    // These characters lie outside the eleven whose widths the table above covers.
    const std::tuple<const char*, char32_t, int> pinned[] = {{"DiJiGuan", U'第', 148},
                                                             {"YwlRedBtn", U'关', 49}};
    for (const auto& [style, character, width] : pinned) {
        const auto glyph = FontLibrary::getFontLibraryBy(style)->getChar(character);
        ASSERT_TRUE(glyph) << style;
        EXPECT_EQ(glyph->width(), width) << style;
    }
}

TEST_F(TextTest, TheGemRewardsTitleAndCountKeepToTheirStyles) {
    EXPECT_TRUE(inGlyphs(ui::freeText("Blue", "获得奖励")));
    EXPECT_TRUE(inGlyphs(ui::freeText("GreenNum", "x 5")));
}

TEST_F(TextTest, OneMissingGlyphSendsTheWholeTextToTheSystemFont) {
    EXPECT_TRUE(inGlyphs(ui::text("Orange", "999")));
    // Blue has a glyph for the colon. A style without it would send this text to the system font.
    EXPECT_TRUE(inGlyphs(ui::text("Blue", "分数:")));

    // Orange has the digits but no comma, so none of the text is drawn in glyphs.
    const auto thousand = ui::freeText("Orange", "1,000");
    EXPECT_FALSE(inGlyphs(thousand));
    const rt::SystemText expected("1,000", {.face = "黑体", .size = 15, .bold = true});
    // The fallback is 5 pixels larger each way than the bare text measured in the same face and
    // size.
    EXPECT_EQ(thousand->width(), expected.textWidth() + 5);
    EXPECT_EQ(thousand->height(), expected.textHeight() + 5);
}

TEST_F(TextTest, OnlyAFallbackThatWasNotMeantIsReported) {
    ui::freeText("Blue", "好");
    ui::text("GreenNum", "好");
    ui::text("SysRed", "好");
    // Has to be checked before the next call, which logs this very character. So far `freeText`,
    // GreenNum and a system style have fallen back without a report.
    EXPECT_FALSE(harness.logged("好"));

    harness.expectMissing("好");
    // A reported fallback still returns a text, so the screen shows something.
    EXPECT_TRUE(ui::text("Blue", "好"));
    EXPECT_TRUE(harness.logged("\"好\" in Blue"));

    harness.expectMissing("SysBlue");
    // Here the style's name is what gets reported, and again a text comes back.
    EXPECT_TRUE(ui::text("SysBlue", "1"));
    EXPECT_TRUE(harness.logged("SysBlue"));
}

TEST_F(TextTest, SystemStylesWrapAtTheWidthAndEmptyTextsGiveNothing) {
    const auto line = ui::text("SysYellow", "一二三四五六七八九十一二三四五六");
    const auto wrapped = ui::text("SysYellow", "一二三四五六七八九十一二三四五六", 400);
    EXPECT_EQ(wrapped->width(), 400);
    // More than one and a half lines high means that the text really wrapped.
    EXPECT_GT(wrapped->height(), 1.5 * line->height());
    for (const TextStyle& style : kTextStyles) EXPECT_FALSE(ui::text(style.name, "")) << style.name;
}

TEST(HavaCnInStrTest, CountsEverythingAboveTilde) {
    for (const char* plain : {"", "abc 123~"}) EXPECT_FALSE(HavaCnInStr::isExitCn(plain));
    // The test is for any character beyond `~` (0x7E), not for Chinese alone: the full-width yen
    // sign and the control character 0x7F count too.
    for (const char* other : {"12关", "￥5", "\x7F"}) EXPECT_TRUE(HavaCnInStr::isExitCn(other));
}

}  // namespace
}  // namespace toolkit

/*
 * Pins down the text, number and date helpers by comparing small inputs with exact results. Most
 * cases sit on an edge, such as a placeholder without an argument, a negative time, text that is
 * not quite a number, or a leap year.
 */
#include <gmock/gmock.h>

#include "foundation/RegExpManager.h"
#include "foundation/Util.h"
#include "foundation/UtilHelp.h"

namespace foundation {
namespace {

using namespace testing;

TEST(TextHelpersTest, TextsAreFilledAndFormatted) {
    // Format() makes a single pass, so an argument that reads "{1}" is not filled in again.
    // strReplaces() changes the first match only, whereas the expression replaces every match in
    // either case. Hours do not wrap at a day: 360000 / 3600 gives "100".
    const std::pair<std::string, const char*> cases[] = {
        {Util::Format("{0}_{1}.json", 12, 3), "12_3.json"},
        {Util::Format("{1}/{0}", "甲", 2.5), "2.5/甲"},
        {Util::Format("{0}{1}", "{1}", 2), "{1}2"},
        {Util::Format("{2} {x} {} {0", 1), "{2} {x} {} {0"},
        {Util::strReplaces("{a}{a}{b}", {{"a", "1"}}), "1{a}{b}"},
        {RegExpManager::tiShiGoodsExp.replace("得{goodsNum}个{GOODSNUM}", "3"), "得3个3"},
        {Util::numFormat(0), "0"},
        {Util::numFormat(123), "123"},
        {Util::numFormat(100000), "100,000"},
        {Util::numFormat(1234567), "1,234,567"},
        {Util::numFormat(-123), "-123"},
        {UtilHelp::formatTime(3725), "01:02:05"},
        {UtilHelp::formatTime(3725, false), "02:05"},
        {UtilHelp::formatTime(65, false, false), "05"},
        {UtilHelp::formatTime(-5), "00:00:00"},
        {UtilHelp::formatTime(360000), "100:00:00"},
        {UtilHelp::formatTime2(3721), "1 h 2 mins 1 sec "},
        {UtilHelp::formatTime3(7205), "2 Hours5 secs"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(TextHelpersTest, OnlyAWholeNumericTextReadsAsANumber) {
    const std::pair<const char*, int> cases[] = {{"40", 40},   {" -7 ", -7}, {"2.9", 2}, {"", -1},
                                                 {"12ab", -1}, {"1e99", -1}, {"nan", -1}};
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text, -1), number) << text;
}

TEST(TextHelpersTest, LongTextsAreSplitAtSpaces) {
    EXPECT_THAT(UtilHelp::substrEnglishWord("", 5), IsEmpty());
    // The limit counts the space: "one two" has exactly 7 characters.
    EXPECT_THAT(UtilHelp::substrEnglishWord("one two three", 7), ElementsAre("one two", "three"));
    // A leading word over the limit is cut to limit - 1 letters. On the next line, a long word
    // after a space stays whole.
    EXPECT_THAT(UtilHelp::substrEnglishWord("abcdefg hi", 5), ElementsAre("abcd", "efg", "hi"));
    EXPECT_THAT(UtilHelp::substrEnglishWord("a unbreakable", 5), ElementsAre("a", "unbreakable"));
}

TEST(TextHelpersTest, DatesCountLeapDays) {
    // 31 + 29 + 1 = 61 days have begun, which leaves 305 of 366.
    EXPECT_THAT(UtilHelp::alreadyOverDay("20240301"), ElementsAre(61, 305));
    EXPECT_TRUE(UtilHelp::isRunYear("20000101"));
    // A century is a leap year only if 400 divides it.
    EXPECT_FALSE(UtilHelp::isRunYear("19000101"));
    EXPECT_EQ(UtilHelp::intervalDay("20240301", "20240228"), -2);
    EXPECT_EQ(UtilHelp::intervalDay("20250101", "20231231"), 367);
}

}  // namespace
}  // namespace foundation

/*
 * Loads a small XML table and checks what a lookup gives before and after, and which missing keys
 * reach the log.
 */
#include "app/Language.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/Harness.h"

namespace app {
namespace {

class LanguageTest : public testing::Test {
protected:
    static void loadTexts() {
        pugi::xml_document texts;
        texts.load_string(R"(<m><a key="ok" value="好"/><b key="blank"/><c key="ok" value="确定"/></m>)");
        Language::initLanguageMap(texts.document_element());
    }

    support::Harness harness;
};

TEST_F(LanguageTest, TheLastEntryOfAKeyCountsOnceTheMapIsLoaded) {
    // Without a map, a key comes back as its own text.
    EXPECT_EQ(Language::getLanguage("ok"), "ok");
    loadTexts();
    EXPECT_EQ(Language::getLanguage("ok"), "确定");
    // An entry without a value gives an empty text, not its key.
    EXPECT_EQ(Language::getLanguage("blank"), "");
}

TEST_F(LanguageTest, OnlyAnIdentifierWithoutAnEntryIsReported) {
    loadTexts();
    // Text that is already readable serves as its own translation.
    EXPECT_EQ(Language::getLanguage("退出游戏"), "退出游戏");
    EXPECT_FALSE(harness.logged("退出游戏"));

    harness.expectMissing("button_lost");
    EXPECT_EQ(Language::getLanguage("button_lost"), "button_lost");
    EXPECT_TRUE(harness.logged("button_lost"));
}

}  // namespace
}  // namespace app

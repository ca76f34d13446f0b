#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "runtime/core/Application.h"
#include "runtime/device/Alerts.h"
#include "runtime/store/LocalStore.h"
#include "support/GameHarness.h"

namespace {

TEST(SecondGame, SaysThatItSavesNothingAndOffersToLeave) {
    support::GameHarness game({}, {.startAtOnce = false});
    const rt::LocalStore firstGame(game.folders().storage / "Quillmarsh1.save");
    game.start();
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
    EXPECT_FALSE(rt::fileExists(firstGame.file()));
}

/// How many lines of what was written to standard error hold the text.
int linesWith(const std::string& written, std::string_view text) {
    int count = 0;
    for (auto at = written.find(text); at != written.npos; at = written.find(text, at + 1)) ++count;
    return count;
}

TEST(UnwritableSave, SaysSoOnceOnStandardErrorAndOnScreenAndPlayGoesOnFromMemory) {
    support::GameHarness game;
    game.toMap();
    EXPECT_FALSE(rt::Alerts::getInstance().showing());
    testing::internal::CaptureStderr();
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([](rt::WriteStep) {
        return false;
    });  // disk full
    data::user().setCash(5);
    data::user().setCash(6);
    game.frames(30);
    const rt::Alert* shown = rt::Alerts::getInstance().showing();
    const std::string title = shown ? shown->title : "";
    if (shown) game.answerAlert(false);
    data::user().setItems(15, 1);
    game.frames(30);
    const bool shownAgain = rt::Alerts::getInstance().showing();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(title, "无法保存进度");
    EXPECT_FALSE(shownAgain);
    EXPECT_EQ(linesWith(written, "cannot write"), 1);
    EXPECT_EQ(data::user().getCurrentCash(), 11);
    EXPECT_FALSE(rt::Application::getInstance().exitRequested());
}

TEST(UnwritableSave, IsToldOfInWordsThatHoldForEveryCauseAlsoTheStoresBound) {
    support::GameHarness game;
    game.toMap();
    data::Storage::loadUserdata().nk.append(rt::LocalStore::kMostBytes, 'x');
    data::user().setCash(5);
    game.frames(30);
    const rt::Alert* shown = rt::Alerts::getInstance().showing();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "无法保存进度");
    // Neither the disk nor the folder is at fault here: the save has grown past what it may hold.
    EXPECT_EQ(shown->message, "存档无法写入，\n从现在起进度不会被保存。");
}

TEST(UnwritableSave, RefusedAtTheEndSaysOnStandardErrorThatWhatWasNotWrittenIsLost) {
    support::GameHarness game({.maxLevel = 25});
    game.enterLevel(12);
    game.advance(5);
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([](rt::WriteStep) { return false; });
    testing::internal::CaptureStderr();
    rt::Application::getInstance().close();  // the level that it interrupts is written at the end
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(written, "cannot write"), 1);
    EXPECT_EQ(linesWith(written, "; the game is ending, and what was not written is lost\n"), 1) << written;
}

TEST(UnwritableSave, IsToldOfAtTheStartWhenTheFirstWriteFails) {
    support::GameHarness game({}, {.startAtOnce = false});
    std::filesystem::remove_all(game.folders().storage);
    support::writeFile(game.folders().storage, "a file where the data folder should be");
    testing::internal::CaptureStderr();
    game.start();
    game.frames(2);
    EXPECT_EQ(linesWith(testing::internal::GetCapturedStderr(), "cannot write"), 1);
    ASSERT_TRUE(rt::Alerts::getInstance().showing());
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
}

}  // namespace

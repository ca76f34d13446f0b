/*
 * Progress that cannot be saved must be reported on screen, on standard error or both, and these
 * tests provoke that in several ways: a save held by another store, refused writes, an oversized
 * save and an unusable folder. Each one breaks saving at a chosen moment, lets the game run on or
 * end, and reads the alert and the captured text. Capturing has to begin before the write that
 * fails, or its message is missed.
 */
#include <gmock/gmock.h>

#include "app/Main.h"
#include "data/DataManager.h"
#include "data/save/Storage.h"
#include "runtime/core/Application.h"
#include "runtime/device/Alerts.h"
#include "runtime/store/LocalStore.h"
#include "support/GameHarness.h"

namespace {

TEST(SecondGame, SaysThatItSavesNothingAndOffersToLeave) {
    // The start is held back so that the store below can take the save file first, as a game
    // already running would.
    support::GameHarness game({}, {.startAtOnce = false});
    const rt::LocalStore firstGame(game.folders().storage / "Quillmarsh1.save");
    game.start();
    const rt::Alert* shown = rt::Alerts::getInstance().showing();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->message, app::Main::saveHeldElsewhereNotice().message);
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
    // Neither the store that holds the save nor the refused game has created the file.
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
    // A write step that returns false counts as failed, so from here on nothing reaches the disk.
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([](rt::WriteStep) {
        return false;
    });  // disk full
    data::user().setCash(5);
    data::user().setCash(6);
    game.frames(30);
    const rt::Alert* shown = rt::Alerts::getInstance().showing();
    // The title is copied because the alert is answered before the checks, and the pointer should
    // not be read after that.
    const std::string title = shown ? shown->title : "";
    if (shown) game.answerAlert(false);
    // Another change makes another write fail; it must neither reopen the alert nor add a second
    // line.
    data::user().setItems(15, 1);
    game.frames(30);
    const bool shownAgain = rt::Alerts::getInstance().showing();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(title, "无法保存进度");
    EXPECT_FALSE(shownAgain);
    EXPECT_EQ(linesWith(written, "cannot write"), 1);
    // The calls add up, 5 + 6 = 11, although neither sum could be written.
    EXPECT_EQ(data::user().getCurrentCash(), 11);
    EXPECT_FALSE(rt::Application::getInstance().exitRequested());
}

TEST(UnwritableSave, IsToldOfInWordsThatHoldForEveryCauseAlsoTheStoresBoundAndALaterWriteThatLands) {
    support::GameHarness game;
    game.toMap();
    // A reference into the live save, so that what is appended here goes out with the next write.
    std::string& filler = data::Storage::loadUserdata().nk;
    // The filler alone is as long as the bound, and the rest of the save pushes it over.
    filler.append(rt::LocalStore::kMostBytes, 'x');
    data::user().setCash(5);
    game.frames(30);
    const rt::Alert* shown = rt::Alerts::getInstance().showing();
    ASSERT_TRUE(shown);
    // Neither the disk nor the folder is at fault here: the save has grown past what it may hold.
    const rt::Alert notice = app::Main::saveUnwritableNotice();
    EXPECT_EQ(std::tie(shown->title, shown->message), std::tie(notice.title, notice.message));

    // Back within its bound, the next write lands, and the words on the screen are still true.
    filler.clear();
    data::user().setCash(6);
    game.frames(30);
    EXPECT_TRUE(rt::LocalStore::getLocal("Quillmarsh1").flush()) << "the disk holds the game";
    // The same alert is still up: a write that lands does not take it away or replace it.
    ASSERT_EQ(rt::Alerts::getInstance().showing(), shown);
    // The phrases mean "from now on" and "will not"; a notice containing them would have become
    // untrue with the write that has just landed.
    for (const char* never : {"从现在起", "不会"})
        EXPECT_THAT(shown->message, testing::Not(testing::HasSubstr(never))) << "a later write landed";
}

TEST(UnwritableSave, RefusedAtTheEndSaysOnStandardErrorThatWhatWasNotWrittenIsLost) {
    support::GameHarness game({.maxLevel = 25});
    game.enterLevel(12);
    game.advance(5);
    // Refusal begins only once the level is under way, so the write made on closing is the one
    // that fails.
    rt::LocalStore::getLocal("Quillmarsh1").interceptWrites([](rt::WriteStep) { return false; });
    testing::internal::CaptureStderr();
    rt::Application::getInstance().close();  // the level that it interrupts is written at the end
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(written, "cannot write"), 1);
    // With its semicolon and line break, the text must be the tail of a line, joined to the
    // message about the failed write.
    EXPECT_EQ(linesWith(written, "; the game is ending, and what was not written is lost\n"), 1) << written;
}

TEST(UnwritableSave, IsToldOfAtTheStartWhenTheFirstWriteFails) {
    support::GameHarness game({}, {.startAtOnce = false});
    // A plain file takes the folder's place before the start, so no save can be created beneath
    // it.
    std::filesystem::remove_all(game.folders().storage);
    support::writeFile(game.folders().storage, "a file where the data folder should be");
    testing::internal::CaptureStderr();
    game.start();
    game.frames(2);
    EXPECT_EQ(linesWith(testing::internal::GetCapturedStderr(), "cannot write"), 1);
    ASSERT_TRUE(rt::Alerts::getInstance().showing());
    // Accepting leaves the game, whereas the refusal in the test of play from memory lets it go
    // on.
    game.answerAlert(true);
    EXPECT_TRUE(rt::Application::getInstance().exitRequested());
}

}  // namespace

/*
 * Plays a little of a level, ends the game in various ways and checks whether the next start
 * brings the level back. The fixture keeps the snapshot and the colours from before the
 * interruption, and expectResumed compares the running level with them. The slot for the last game
 * holds either a snapshot or a plain page number, so a dropped level shows as a number. The later
 * tests damage the stored snapshot and check that the player lands on the map with one log line
 * and the usual loss of a life.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/MainValue.h"
#include "app/load/LoadingManager.h"
#include "app/scene/GameController.h"
#include "app/swipe/IMovePage.h"
#include "app/swipe/ScreenMoveCenter.h"
#include "data/DataManager.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Application.h"
#include "runtime/core/Files.h"
#include "runtime/core/Json.h"
#include "support/GameHarness.h"
#include "treasure/view/GameCore.h"
#include "treasure/view/GameView.h"

namespace app {
namespace {

constexpr int kLevel = 12;

class ResumeTest : public testing::Test {
protected:
    /// Plays one group of a level.
    ResumeTest() {
        game.enterLevel(kLevel);
        game.advance(5);
        const auto board = level::GameUI::Core().RootDisplayObject();
        for (int cell = 0; cell < 81 && rules().Score() == 0; ++cell) {
            const int line = cell / 9;
            game.tap(board->localToGlobal({(cell % 9 + 0.5) * 66, (line + 0.5) * 66}));
        }
        game.advance(3);
        // Without a score, a resumed level could not be told from a fresh one.
        EXPECT_GT(rules().Score(), 0);
        played = rules().getGameData();
        colours = treasure::GameView::randomArray();
    }

    static treasure::IGameData& rules() { return level::GameUI::Core().Data(); }
    // A number in the slot is a map page, so any other content is a snapshot.
    static bool snapshotStored() { return !std::holds_alternative<int>(data::Storage::getLastGameInfo()); }

    void expectResumed() {
        // Checked first and fatally, because the lines below read the board of a running level.
        ASSERT_EQ(mainValue().CURRENT_SCENE, "game_scene");
        EXPECT_EQ(mainValue().SELECTED_LEVEL(), kLevel);
        EXPECT_EQ(rules().getGameData().counters, played.counters);
        EXPECT_EQ(rules().getGameData().data, played.data);
        EXPECT_EQ(treasure::GameView::randomArray(), colours);
    }

    support::GameHarness game{{.maxLevel = 25}};
    treasure::Snapshot played;
    std::optional<treasure::ColourPermutation> colours;
};

TEST_F(ResumeTest, AnInterruptedLevelGoesOnWhereItWasAndOnlyOnce) {
    game.restartToMap();
    game.waitForLevel();
    expectResumed();

    // Leaving the level in the regular way must use the snapshot up, so entering it again starts
    // from nothing.
    GameController::getInstance().exitGame();
    game.enterLevel(kLevel);
    EXPECT_EQ(rules().Score(), 0);
}

TEST_F(ResumeTest, LeavingFromTheTitleScreenKeepsTheLevel) {
    // Going to the background stores the snapshot. None of the starts below that stop at the title
    // may overwrite it.
    game.setActive(false);
    game.kill();
    game.start();
    game.toTitle();
    game.kill();  // with the map built behind the title
    game.start();
    game.toTitle();
    game.restartToTitle();  // closed
    game.pressKey(rt::Key::BACK);
    game.answerAlert(true);
    game.kill();
    game.start();
    game.toMap();
    game.waitForLevel();
    expectResumed();
}

TEST_F(ResumeTest, AResumePressedEarlyWaitsUnderTheOverlay) {
    game.restart();
    // Frames so long that the start button is there before the board's files are.
    while (!game.find("开 始 游 戏")) game.jump(4);
    game.tapButton("开 始 游 戏");
    // The press is accepted while files are still loading: the overlay is up but the scene has not
    // changed yet.
    EXPECT_TRUE(LoadingManager::getInstance().isGameLoading());
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
    game.waitForLevel();
    expectResumed();
}

TEST_F(ResumeTest, DragsOnAResumedBoardTurnNoPage) {
    struct Page : IMovePage {
        int getPageNum() const override { return number; }
        void setPageNum(int page) override { number = page; }
        int number = 0;
    };
    game.restartToTitle();
    game.advance(2);
    const auto first = rt::make<Page>();
    const auto second = rt::make<Page>();
    // Registers two pages of its own, so a drag of 400 to the left that got through to the page
    // turning would show in currentPage.
    ScreenMoveCenter::addMove(first, second, 640);
    game.toMap();
    game.waitForLevel();
    game.drag({500, 500}, {100, 500});
    EXPECT_EQ(ScreenMoveCenter::currentPage(), first.get());
}

TEST_F(ResumeTest, ALevelWhoseResultWasAppliedIsNotResumed) {
    game.setActive(false);
    game.setActive(true);
    // The snapshot has to exist first, or its absence after the restart would prove nothing.
    ASSERT_TRUE(snapshotStored());
    mainValue().CURRENT_SCENE.clear();
    GameController::getInstance().ClearGameUi();
    game.restartToMap();
    EXPECT_FALSE(data::LastGameInfo::getSnapshot());
    EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
}

TEST_F(ResumeTest, ADecidedLevelStoresNoSnapshot) {
    // Plenty of moves are left, so the level is decided by its blocks alone: the lost and the
    // erased ones add up to all of them.
    played.counters.move = 999;
    played.counters.lostBlock = played.counters.allBlock - played.counters.eraseBlock;
    rules().intGameSaveData(played);
    game.setActive(false);
    EXPECT_FALSE(snapshotStored());
}

/// A level only downloaded, whose file is refused since its board is taller than any.
constexpr int kDownloadedOnly = 321;

// Works on its own copy and repeats the last line until the board is one line over the limit.
treasure::Snapshot tallBoard(treasure::Snapshot snapshot) {
    snapshot.data.resize(treasure::MostMapLines + 1, snapshot.data.back());
    return snapshot;
}

void downloadTallLevel(const treasure::Snapshot& played) {
    // Starts from a shipped level, so the height of the board is the only thing changed in the
    // file.
    rt::Json tallLevel = rt::Json::parse(rt::readFile(rt::applicationPath("Level/12.json")).value());
    tallLevel["data"] = tallBoard(played).data;
    support::writeFile(rt::storagePath(fmt::format("{}.json", kDownloadedOnly)), tallLevel.dump());
}

TEST_F(ResumeTest, AnUnsoundSnapshotIsLoggedOnceAndDropped) {
    downloadTallLevel(played);

    treasure::Snapshot noBoard = played;
    noBoard.data.clear();
    treasure::Snapshot noFile = played;
    noFile.selectLv = 999;
    treasure::Snapshot refusedFile = played;
    refusedFile.selectLv = kDownloadedOnly;
    const auto startWith = [&](const data::LastGame& lastGame) {
        data::Storage::saveLastGameInfo(lastGame);
        game.kill();
        // Cleared after the kill, so that only lines of the coming start are compared.
        game.log().clear();
        game.start();
        game.toMap();
        return game.log();
    };
    // What every start logs, which the drop of a snapshot must add one line to.
    const std::vector<std::string> plainStart = startWith(1);
    for (const auto& snapshot : {noBoard, noFile, tallBoard(played), refusedFile}) {
        std::vector<std::string> added = startWith(snapshot);
        // Takes away what a plain start logs too; what is left is due to the snapshot.
        std::erase_if(added,
                      [&](const std::string& line) { return std::ranges::count(plainStart, line) > 0; });
        EXPECT_EQ(added.size(), 1u) << snapshot.selectLv << ": " << fmt::format("{}", fmt::join(added, "\n"));
        EXPECT_EQ(std::ranges::count_if(added,
                                        [](const std::string& line) {
                                            return line.find("the interrupted level") != std::string::npos;
                                        }),
                  1)
            << snapshot.selectLv;
        EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
        EXPECT_FALSE(LoadingManager::getInstance().isGameLoading());
        // The slot must hold a number again, or the next start would try and log the same snapshot
        // once more.
        EXPECT_FALSE(snapshotStored());
    }
}

TEST_F(ResumeTest, ALevelThatDoesNotComeBackCostsThePlayingFlagsLifeWhateverTheReason) {
    downloadTallLevel(played);
    // Makes a slot from a fresh copy of the played snapshot with a single change, so each case has
    // one reason to be dropped.
    const auto with = [&](auto change) {
        treasure::Snapshot snapshot = played;
        change(snapshot);
        return rt::Json(snapshot.toJson());
    };
    const struct {
        const char* reason;
        rt::Json slot;
    } drops[] = {
        {"a board of 101 lines", rt::Json(tallBoard(played).toJson())},
        {"no board", with([](treasure::Snapshot& snapshot) { snapshot.data.clear(); })},
        {"no level number", with([](treasure::Snapshot& snapshot) { snapshot.selectLv = 0; })},
        {"level 9999, which has no file",
         with([](treasure::Snapshot& snapshot) { snapshot.selectLv = 9999; })},
        {"a level whose file is refused",
         with([](treasure::Snapshot& snapshot) { snapshot.selectLv = kDownloadedOnly; })},
        // An object, as the game writes a snapshot; a slot of a type that it never writes is damage instead.
        {"a slot that is no snapshot", rt::Json{{"page", 2}}},
    };
    // The game was ended inside the level, with 5 lives and the next one due in an hour.
    const rt::Path saveFile = rt::storagePath("Quillmarsh1.save");
    const std::string id = data::Storage::getCurrentId();
    game.kill();
    rt::Json ended = rt::Json::parse(rt::readFile(saveFile).value());
    rt::Json& player = ended[id]["localData"];
    // The lost life hangs on this flag, so the test means nothing unless it is set.
    ASSERT_EQ(player["uData"]["playing"], 1);
    player["uData"]["energy"] = 5;
    // The start time is in milliseconds and the save counts in seconds, hence the division before
    // the hour is added.
    player["uData"]["nextRecoverTime"] = support::Harness::kStartTime / 1000 + 3600;
    // What the next start leaves: the lives, and the stored player after it.
    const auto startWith = [&](const rt::Json& slot) {
        // Ended before the file is written, so that the running game cannot save over it. Each run
        // writes the whole save again, so no case sees what an earlier one left.
        game.kill();
        player["lastGameInfo"] = slot;
        support::writeFile(saveFile, ended.dump());
        game.start();
        game.toMap();
        EXPECT_EQ(mainValue().CURRENT_SCENE, "map_scene");
        return std::pair(data::user().getLife(), rt::Json::parse(rt::readFile(saveFile).value())[id]);
    };

    // A slot that names no page, as every drop leaves it.
    const auto noLevel = startWith(0);
    EXPECT_EQ(noLevel.first, 4) << "a game ended inside a level costs one more life";
    EXPECT_EQ(noLevel.second["localData"]["lastGameInfo"], 2) << "the map opens on level 25's page";
    for (const auto& [reason, slot] : drops) {
        const auto [lives, stored] = startWith(slot);
        EXPECT_EQ(lives, noLevel.first) << reason;
        // An empty diff means that the stored player matches the plain start in everything, not
        // just in lives.
        EXPECT_EQ(rt::Json::diff(noLevel.second, stored), rt::Json::array()) << reason;
    }
}

}  // namespace
}  // namespace app

/*
 * Checks the player's attributes across restarts: lives and their recovery, the highest level,
 * gift packs, goods, change events and server records. The tests prepare a save, let the fixture
 * load it, and compare both the live user and what a further restart or the file on disk shows.
 * Recovery depends on the stored due time and the wall clock together, so the exact comparisons
 * need the test clock to stand still between preparing and checking.
 */
#include "data/player/User.h"

#include "app/MainValue.h"
#include "data/PlayerFixture.h"
#include "data/player/PlayerAttributeEvent.h"
#include "runtime/core/Clock.h"
#include "runtime/device/Notifications.h"
#include "runtime/store/LocalStore.h"

namespace data {
namespace {

using namespace testing;
using UserTest = PlayerFixture;

// The clock counts milliseconds, while the save keeps its due time in seconds.
double now() {
    return rt::wallMillis() / 1000.0;
}

TEST_F(UserTest, LivesRecoverWhileTheGameIsClosedAndEachPeriodPaysOnce) {
    const struct {
        double overdue;
        int lives, countdown;
    } cases[] = {{-90, 5, 90}, {1, 6, 1499}, {4500, 9, 1500}, {15000, 10, -1}, {1e15, 10, -1}};
    for (const auto& [overdue, lives, countdown] : cases) {
        SCOPED_TRACE(overdue);
        loadWithAttributes({{"energy", 5}, {"nextRecoverTime", now() - overdue}});
        EXPECT_EQ(user().getLife(), lives);
        EXPECT_EQ(user().getTimer(), countdown);

        // The second load must find the advanced due time in the save; with the old one it would
        // pay the same periods again.
        killAndLoad();
        EXPECT_EQ(user().getLife(), lives);
        EXPECT_EQ(user().getNextRecoverTime(), countdown == -1 ? -1 : now() + countdown);
    }
}

TEST_F(UserTest, ACrashDuringTheCatchUpNeitherLosesNorDoublesTheLives) {
    for (const int writesBeforeCrash : {0, 1, 2}) {
        startOnPatchedSave({{"localData", {{"uData", {{"energy", 5}, {"nextRecoverTime", now() - 1}}}}}});
        rt::LocalStore::getLocal("Quillmarsh1")
            .interceptWrites([left = writesBeforeCrash](rt::WriteStep step) mutable {
                // Steps other than Create pass. A Create passes while the allowance lasts and is
                // refused after that, so the loop cuts the saving off after none, one or two
                // writes.
                return step != rt::WriteStep::Create || left-- > 0;
            });
        load();
        killAndLoad();
        // The answer is 6 at each point: either the old save was kept and the catch-up is
        // repeated, or the new count and due time were stored together.
        EXPECT_EQ(user().getLife(), 6) << writesBeforeCrash;
    }
}

TEST_F(UserTest, TheLivesAtStartFollowTheStoredCountAndThePlayingFlag) {
    const struct {
        int energy, playing;
        double recoveryTime;
        int lives, countdown;
    } cases[] = {
        {0, 1, -1, 0, -1},  {4, 1, -1, 3, -1},  {9, 0, -1, 9, -1},
        {10, 1, 50, 9, 0},  // begun with full lives: no catch-up
        {12, 0, 50, 12, 0}, {12, 1, 50, 11, 0}, {5, 0, 0, 5, 0},
    };
    for (const auto& [energy, playing, recoveryTime, lives, countdown] : cases) {
        SCOPED_TRACE(Message() << energy << " lives, playing " << playing);
        loadWithAttributes({{"energy", energy}, {"playing", playing}, {"nextRecoverTime", recoveryTime}});
        EXPECT_EQ(user().getLife(), lives);
        EXPECT_EQ(user().getTimer(), countdown);
        // The flag is cleared in the save as well; otherwise the next start would take another
        // life for the same game.
        EXPECT_EQ(attributesOnDisk()["playing"], 0);
    }
}

TEST_F(UserTest, ADeactivateBeforeThePlayerIsLoadedKeepsTheRecoveryTime) {
    const double due = now() + 600;
    loadWithAttributes({{"energy", 5}, {"nextRecoverTime", due}});
    killAndStart();
    Storage::init();
    // Storage is open here but the player has not been loaded, so saving the time now could
    // overwrite the real due time with an unset one.
    DataManager::getInstance().upDataUData(DataManager::TIME);
    killAndLoad();
    EXPECT_EQ(user().getNextRecoverTime(), due);
}

TEST_F(UserTest, TheLifeFullNotificationCountsEveryMissingLife) {
    const auto secondsAhead = [] {
        const auto& pending = rt::NotificationManager::getInstance().pending();
        return (pending.at("LIFE_FULL_NOTIFICATION").fireDate - rt::wallMillis()) / 1000;
    };
    user().fullLife();
    user().setLife(1, false);
    EXPECT_EQ(secondsAhead(), 1500);

    user().resetTimer();
    user().passOneSecond();
    user().setLife(2, false);
    // The countdown already running covers the first missing life, and the two others take a full
    // period each: 1499 + 3000 = 4499 seconds.
    EXPECT_EQ(secondsAhead(), 1499 + 2 * 1500);
}

TEST_F(UserTest, AHighestLevelBeyondTheOpenLimitIsNeverStoredLower) {
    loadWithAttributes({{"max_level", 335}});
    EXPECT_EQ(user().getMaxLevel(), 320);
    EXPECT_EQ(app::mainValue().CURRENT_MAPID, 16);
    // The getter is capped at 320, so storing what it returns would lower the saved 335. The save
    // changes only when a higher level such as 336 is given.
    user().setMaxLevel();
    EXPECT_EQ(attributesOnDisk()["max_level"], 335);
    user().setMaxLevel(336);
    EXPECT_EQ(attributesOnDisk()["max_level"], 336);
}

TEST_F(UserTest, BuyingAPackAgainCreditsItsUnopenedCopy) {
    user().setBagPack({.id = 2, .goods = {{129, 2}, {15, 1}}});
    EXPECT_EQ(user().getUserItemCount(129), 0);
    const GiftOffer newer{.id = 2, .goods = {{129, 5}}};
    // A bag holds one pack per id. Buying id 2 again pays out the goods of the old copy, 2 of 129
    // and 1 of 15, and leaves the newer one unopened.
    user().setBagPack(newer);

    killAndLoad();
    EXPECT_EQ(user().getUserItemCount(129), 2);
    EXPECT_EQ(user().getUserItemCount(15), 1);
    EXPECT_THAT(user().getBagPack().values(), ElementsAre(newer));
}

TEST_F(UserTest, TakingGoodsThatWereNeverOwnedLeavesNone) {
    user().setItems(15, 1, false);
    // The count stops at 0 instead of -1, and the key is still added, behind those already there.
    EXPECT_EQ(attributesOnDisk()["items"]["15"], 0);
    EXPECT_THAT(user().getUserItems().keys(), ElementsAre(139, 129, 135, 138, 130, 1024, 15));
}

TEST_F(UserTest, ChangesAreAnnouncedWithTheNewValue) {
    rt::Object bar;
    std::vector<std::string> heard;
    for (const char* type : {"refresh_credit", "refresh_lives", "refresh_maxLevel", "refresh_goods"}) {
        PlayerAttributeEvent::addEventListener(type, &bar, [&](PlayerAttributeEvent& event) {
            // The goods event carries a map of counts, so its value is looked up by id; the other
            // events hold a single number.
            const int value = event.type() == "refresh_goods" ? event.goods().getOr(139) : event.value();
            heard.push_back(std::string(event.type()) + " " + std::to_string(value));
        });
    }
    user().setCash(9);
    user().setCash(4, false);
    // This sets the balance outright instead of adding to it, and a negative balance becomes 0.
    user().setCurrentCash(-3);
    user().setLife(3, true);
    user().setMaxLevel(21);
    user().setItems(139, 2);
    EXPECT_THAT(heard, ElementsAre("refresh_credit 9", "refresh_credit 5", "refresh_credit 0",
                                   "refresh_lives 13", "refresh_maxLevel 21", "refresh_goods 2"));
}

TEST_F(UserTest, AServerRecordBringsLevelsAndFriends) {
    DataManager::getInstance().initServerData(rt::Json::parse(R"({"max_level": 9, "fdData": [
      {"id": "7", "nk": "小林", "max_lv": 101, "lvData": {"3": {"score": 800, "stars": 2}, "101": {"stars": 3}}}]})"));
    EXPECT_EQ(user().getMaxLevel(), 9);
    const auto found = user().getFriendById("7");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "小林");
    EXPECT_EQ(found->getLevelScore(3), 800);
    // Two and not five: the three stars recorded for level 101 are left out of the total.
    EXPECT_EQ(found->getTotalStars(), 2);
    EXPECT_FALSE(user().getFriendById("8"));
}

}  // namespace
}  // namespace data

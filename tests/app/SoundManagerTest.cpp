/*
 * Music, effects and the return reminder are checked through a fake device that records what it is
 * told to play. The tests switch tracks, settings or the active state, move the game clock on, and
 * compare the device's record with what should be heard. Time has to pass explicitly, because a
 * change of track waits for a fade. Settings are also read back after a restart, which shows that
 * they were stored.
 */
#include "app/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "app/sound/LocalNotification.h"
#include "app/sound/SoundFactory.h"
#include "data/save/Storage.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Files.h"
#include "runtime/core/Scope.h"
#include "runtime/device/Notifications.h"
#include "support/GameHarness.h"

namespace app {
namespace {

class SoundManagerTest : public testing::Test {
protected:
    static SoundManager& sound() { return SoundManager::getInstance(); }

    support::GameHarness game;
    // Bound to the harness's device, so it has to be declared after game.
    support::FakeDevice& heard = game.device();
};

TEST_F(SoundManagerTest, AnotherTrackStartsAfterAFadeOfOneSecond) {
    game.toMap();
    // Asking for the track that is already playing starts no fade: half a second later the volume
    // is still full.
    sound().playBackgroundMusic(SoundManager::kMapTrack);
    game.advance(0.5);
    EXPECT_EQ(heard.musicVolume, 1);

    sound().playBackgroundMusic(SoundManager::kLevelTrack);
    // At 0.9 s the old track is still on, though almost silent; 0.15 s more passes the full
    // second, and the new one plays at full volume.
    game.advance(0.9);
    EXPECT_EQ(heard.music, "bg_map");
    EXPECT_LT(heard.musicVolume, 0.2);
    game.advance(0.15);
    EXPECT_EQ(heard.music, "bg_game");
    EXPECT_EQ(heard.musicVolume, 1);
}

TEST_F(SoundManagerTest, ATrackThatCannotBeOpenedIsLoggedAndNotTriedAgain) {
    game.toTitle();
    // A reference to the shared setting: changing it misdirects the lookup of files for the whole
    // game, so the right path is copied first and put back later.
    rt::Path& folder = rt::service<rt::Folders>().application;
    const rt::Path shipped = folder;
    folder /= "nowhere";
    sound().playBackgroundMusic(SoundManager::kLevelTrack);
    // The track is opened only after the fade of one second, so the error needs this long to
    // appear.
    game.advance(1.5);
    EXPECT_TRUE(game.logged("[SoundManager]-error-"));

    // Emptied so that the second request is judged by itself: it must neither log an error nor
    // reach the device.
    game.log().clear();
    heard.calls.clear();
    sound().playBackgroundMusic(SoundManager::kLevelTrack);
    game.advance(1.5);
    EXPECT_FALSE(game.logged("[SoundManager]-error-"));
    EXPECT_THAT(heard.callsTo("music "), testing::IsEmpty());

    folder = shipped;
    // One failed track must not block another.
    sound().playBackgroundMusic(SoundManager::kMapTrack);
    game.advance(1.5);
    EXPECT_EQ(heard.music, "bg_map");
}

TEST_F(SoundManagerTest, TheSwitchesActAtOnceAndSurviveARestart) {
    game.toTitle();
    // Stored codes: 1 is both on, 2 both off, 3 music only, 4 effects only.
    for (const auto& [music, effects, code] :
         {std::tuple{false, false, 2}, {true, false, 3}, {false, true, 4}, {true, true, 1}}) {
        sound().setEffectEnable(effects);
        sound().setMusicEnable(music);
        EXPECT_EQ(heard.music, music ? "bg_map" : "");

        game.restartToTitle();
        EXPECT_EQ(data::Storage::getSystemData().musicState, code);
        // Coming back to the foreground resumes music, but must not start it when it is switched
        // off.
        game.setActive(false);
        game.setActive(true);
        EXPECT_EQ(heard.music, music ? "bg_map" : "");
        heard.sounds.clear();
        // Two of these four numbers play a sound; the other two must be passed over in silence.
        for (const int effect : {-1, 4, 26, 27}) sound().playSoundEffect(effect);
        EXPECT_EQ(heard.sounds,
                  effects ? std::vector<std::string>({"Step", "ItemBottleUse"}) : std::vector<std::string>());
    }
}

TEST_F(SoundManagerTest, NoMusicStartsInTheBackground) {
    game.setActive(false);
    game.toTitle();
    EXPECT_EQ(heard.music, "");
    game.setActive(true);
    EXPECT_EQ(heard.music, "bg_map");

    sound().playBackgroundMusic(SoundManager::kLevelTrack);
    // Half a second in, the fade towards the level track is only half done when the game is left.
    game.advance(0.5);
    game.setActive(false);
    game.advance(2);
    EXPECT_EQ(heard.music, "");
    game.setActive(true);
    // The pending track starts directly on return, from its beginning, and the old one does not
    // come back.
    EXPECT_EQ(heard.music, "bg_game");
    EXPECT_EQ(heard.musicStartedFrom, 0);
}

TEST_F(SoundManagerTest, LeavingPausesTheMusicAndSchedulesOneReminder) {
    game.advance(5);  // the music began at 3 s
    // A reference, so the checks below see the list as it changes.
    const auto& pending = rt::NotificationManager::getInstance().pending();
    game.setActive(false);
    EXPECT_EQ(heard.music, "");
    ASSERT_EQ(pending.size(), 1U);
    // 86,400,000 ms is one day after leaving.
    EXPECT_EQ(pending.at("RETURN_NOTIFICATION").fireDate, rt::wallMillis() + 86'400'000);

    game.jump(60);
    game.setActive(true);
    EXPECT_THAT(pending, testing::IsEmpty());
    EXPECT_EQ(heard.music, "bg_map");
    // Music that began at 3 s and was paused at 5 s resumes at 2000 ms; the 60 s away do not
    // count. The tolerance is a little over one frame.
    EXPECT_NEAR(heard.musicStartedFrom, 2000, 20);
}

TEST_F(SoundManagerTest, AVideoSilencesTheMusicAndAPetKeepsItsFirstEffect) {
    game.toTitle();
    sound().playVideoSoundEffect(true);
    EXPECT_EQ(heard.music, "");
    sound().playVideoSoundEffect(false);
    EXPECT_EQ(heard.music, "bg_map");

    heard.sounds.clear();
    // Both sounds go under the same key, and the first one stays.
    for (const char* name : {"Tip", "Step"}) sound().pushPetEffect(SoundFactory().getSound(name), "cat_joy");
    // Pet and type are joined to the key cat_joy; nothing was pushed for cat_woe, so it stays
    // silent.
    for (const char* type : {"joy", "woe"}) sound().playPetSoundEffect("cat", type);
    EXPECT_THAT(heard.sounds, testing::ElementsAre("Tip"));
}

TEST_F(SoundManagerTest, ActingOnANotificationClearsTheBadge) {
    game.toTitle();
    game.setActive(false);
    // Ten seconds more than a day, so the reminder has come due and set the badge.
    game.jump(86'410);
    EXPECT_EQ(rt::NotificationManager::getInstance().applicationBadgeNumber, 1);
    ASSERT_TRUE(heard.actOnNotification);
    heard.actOnNotification();
    game.frames();
    EXPECT_EQ(rt::NotificationManager::getInstance().applicationBadgeNumber, 0);
}

}  // namespace
}  // namespace app

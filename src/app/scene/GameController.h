#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "runtime/core/Json.h"
#include "runtime/core/Object.h"

namespace app {

/// Carries the game between the map and a level, and applies the game server's replies.
class GameController : public rt::Object {
public:
    static GameController& getInstance();
    GameController();

    void onMsgResponseHandler(std::string_view cmd, const rt::Json& reply);
    /// Runs the data update that the start-up reply's `update` block asks for, and then `updateVersionFun`.
    void updataConfig(const rt::Json& block);

    /// Builds the first screen behind the title screen, and starts loading an interrupted level.
    void initAllGame();
    /// Loads what a level needs and is not loaded yet. Calls back at once when nothing is missing.
    void startLoadGameRes(rt::Callback callBack);
    /// Enters the selected level and lifts the loading overlay. When its file cannot be played the map
    /// shows instead, so ask `LevelFile` before spending a life.
    void enterGame();
    /// Enters the interrupted level, under the loading overlay while its resources are still on their way.
    void resumeGame();
    /// Returns to the map. Harmless when no level is running.
    void exitGame();
    /// The level's result is being applied: clears its board, and drops its stored snapshot.
    void ClearGameUi();
    /// Forgets a stored interrupted level whose file cannot be played, with one line. Called before the
    /// player is loaded, so that such a level costs what any other that does not come back costs.
    static void dropUnplayableSnapshot();
    /// Forgets a stored interrupted level, which a decided one must not come back as. Inside a
    /// `data::Storage::OneWrite` it goes with the rest of that write.
    static void dropStoredSnapshot();
    /// Unlocks the level after the selected one, if that is the highest and no gate is in the way.
    void hasNewLevel();
    /// Whole seconds since the level was entered.
    int getGamePlayTime() const;
    /// Stores the running level for the next start. An interrupted level still to be resumed stays in the
    /// save as it is: the map writes its page only over a page.
    void saveInterruptedLevel();

    void onWorldTimerRunHandler(double /*seconds*/) {}

    /// Runs when the start-up reply and its data update have been dealt with.
    rt::Callback updateVersionFun;
    /// The super item chosen for each level.
    std::map<int, int> superItemId;
    /// The super item of the quest mode.
    int blockSuperItemId = 0;

private:
    void onResumeLoaded();
    int chosenSuperItem() const;

    std::int64_t startTime_ = 0;
    bool resumeLoading_ = false;
    bool resumeWanted_ = false;
};

}  // namespace app

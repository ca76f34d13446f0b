#pragma once

#include <map>

#include "app/ui/PanelManager.h"
#include "support/Harness.h"
#include "toolkit/panel/AUI.h"

namespace data {
struct PlayerRecord;
}

namespace support {

/// The player that the first run finds in the save.
struct PreparedSave {
    int maxLevel = 1;
    /// On every level below the highest.
    int stars = 3;
    int gems = 0;
    int lives = 10;
    /// Counts by goods id.
    std::map<int, int> items;
    /// Any further changes, made last.
    std::function<void(data::PlayerRecord&)> edit;
};

/// Runs the whole game, which begins at the splash:
///
///     support::GameHarness game({.maxLevel = 25, .gems = 100});
///     game.toMap();
///
/// Whatever waits here fails the test when it waits in vain.
class GameHarness : public Harness {
public:
    /// The options' `launch`, if any, runs in each run just before the game's.
    explicit GameHarness(PreparedSave save = {}, HarnessOptions options = {});

    /// Hurries through the start-up, in long frames, until the start button shows.
    void toTitle();
    /// `toTitle`, then the start button: to the map, or to the daily board or an interrupted level.
    void toMap();
    /// Closes the game as the window does and starts it again over the same save.
    void restartToTitle();
    void restartToMap();

    /// Enters a level without the start panel, so at no cost, and waits until its banner has gone.
    void enterLevel(int level);
    /// Waits until a level that is being loaded runs and its banner has gone.
    void waitForLevel();

    /// Taps the topmost text that reads `label`, and with it the button under it.
    void tapButton(std::string_view label);
    /// Waits until a panel of this class is on top and takes touches. Null when none does.
    template <class Panel>
    Panel* waitForPanel() {
        return dynamic_cast<Panel*>(
            waitForPanel([](toolkit::AUI* top) { return dynamic_cast<Panel*>(top) != nullptr; }));
    }
    /// Waits until every panel has gone.
    void waitForNoPanel();
    /// Waits until no panel is entering or leaving.
    void settle();

private:
    toolkit::AUI* waitForPanel(const std::function<bool(toolkit::AUI*)>& wanted);
    bool hurryUntil(const std::function<bool()>& condition);
};

}  // namespace support

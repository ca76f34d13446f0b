#pragma once

#include <string>

namespace level {

/// Applies the result of a level: its record, the unlock, the reports, and the result dialog.
class GameResult {
public:
    static GameResult& getInstance();

    void onGetResult(int code);

private:
    void applyWin(int code);
    void applyLoss(int code);
    void unlockNextLevel() const;
    void reportPlay(const std::string& result) const;

    int level_ = 0;
    int score_ = 0;
    int stars_ = 0;
    /// The level's stored score before this result.
    int best_ = 0;
};

}  // namespace level

#pragma once

#include <string>

namespace level {

/// Applies the result of a level: its record, the unlock, the reports, and the result dialog.
class GameResult {
public:
    static GameResult& getInstance();

    /// Stores what the result gives, in one write, as soon as it is decided: the bombs, the bonus and the
    /// banner that come before the dialog may be cut short by the end of the run.
    void decide(int code);
    /// Raises the record of a win decided as its end-of-level bombs began to what the bombs have scored,
    /// in a write of its own.
    void raise(int code);
    /// Reports the result decided last and shows it.
    void onGetResult(int code);

private:
    void noteScore();
    void storeWin();
    void storeRecord() const;
    void unlockNextLevel() const;
    void applyWin(int code);
    void applyLoss(int code);
    void reportPlay(const std::string& result) const;

    int level_ = 0;
    int score_ = 0;
    int stars_ = 0;
    /// The level's stored score before this result.
    int best_ = 0;
    /// The level was the highest unlocked one before this result.
    bool wasHighest_ = false;
};

}  // namespace level

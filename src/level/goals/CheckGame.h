#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {
class IGameData;
struct Level;
}  // namespace treasure

namespace level {

/// One goal of a level, as it is put to the player.
struct Goal {
    enum Kind { Score, Blocks, Treasures };

    Kind kind = Score;
    int target = 0;
    /// Before play every goal reads as met.
    bool met = true;

    /// The language key, such as "dialogPointsSuccessful".
    std::string_view key() const;
    /// The key's text with the target in it.
    std::string text() const;

    bool operator==(const Goal&) const = default;
};

/// Why a level was lost: a `Failed_` code of `GameStateType`, and how far the player came.
struct LossReason {
    int code = 0;
    std::optional<int> value;

    bool operator==(const LossReason&) const = default;
};

/// States the goals of a level and judges them.
class CheckGame {
public:
    static CheckGame& getInstance();

    /// The score goal, then the clear goal and the treasure goal where the level has them.
    static std::vector<Goal> getGameCondition(const treasure::Level& level);
    /// The same list, judged.
    static std::vector<Goal> getGameOverArray(const treasure::IGameData& data);
    /// The failed goals; after a quit, that alone.
    static std::vector<LossReason> getLostArray(const treasure::IGameData& data);
    /// Whether a lost level came close to all of its goals.
    static bool getAlmost(const treasure::IGameData& data);
    /// A line about a result code.
    static std::string getContentName(int code, const treasure::Level& level);
};

}  // namespace level

/*
 * Derives a level's goals from its configuration and compares them with the engine's counters.
 * getGameCondition makes the list that the other judgements start from, and reached gives the one
 * figure per goal that is set against its target. The functions keep no state, so each call judges
 * the counters as they are at that moment.
 */
#include "level/goals/CheckGame.h"

#include <cstdint>

#include "app/Language.h"
#include "foundation/TextOps.h"
#include "runtime/core/Scope.h"
#include "shop/quit/QuitPanel.h"
#include "treasure/rules/GameStateType.h"
#include "treasure/rules/IGameData.h"

namespace level {
namespace {

using treasure::GameStateType;
using treasure::IGameData;

struct GoalFacts {
    std::string_view metKey;
    std::string_view failedKey;
    int lossCode;
    /// The share of the target that makes a near miss.
    int nearPercent;
};

// Indexed by Goal::Kind, so the rows must stay in the order Score, Blocks, Treasures.
constexpr GoalFacts kGoals[] = {
    {"dialogPointsSuccessful", "dialogPointsFailed", GameStateType::Failed_Score, 80},
    {"dialogBlocksSuccessful", "dialogBlocksFailed", GameStateType::Failed_Block, 90},
    {"dialogTreasuresSuccessful", "dialogTreasuresFailed", GameStateType::Failed_Pet, 67},
};

// The share is rounded down: 2 of 3 blocks give 66. A board without blocks gives 0 instead of a
// division by zero, and the 64-bit count keeps the product from overflowing.
int percentOfBlocks(std::int64_t count, const IGameData& data) {
    return data.AllBlock() == 0 ? 0 : static_cast<int>(100 * count / data.AllBlock());
}

int reached(Goal::Kind kind, const IGameData& data) {
    if (kind == Goal::Score) return data.Score() + data.AwardScore();
    return kind == Goal::Blocks ? percentOfBlocks(data.EraseBlock(), data) : data.SavePet();
}

// Both sides are multiplied out to avoid division. For a score target of 1000 at 80 percent the
// bound is 80000, so 800 points are near and 799 are not. For a block target of 90 the bound is
// 8100 hundredths, or 81 percent: 162 of 200 blocks.
bool isNear(const Goal& goal, const IGameData& data) {
    const std::int64_t hundredths = std::int64_t{goal.target} * kGoals[goal.kind].nearPercent;
    // The cleared share counts unrounded here.
    if (goal.kind == Goal::Blocks)
        return std::int64_t{100 * 100} * data.EraseBlock() >= hundredths * data.AllBlock();
    return std::int64_t{100} * reached(goal.kind, data) >= hundredths;
}

// Leaves the place of the target blank, for result codes that are shown without a number.
std::string withoutValue(Goal::Kind kind) {
    return foundation::TextOps::Format(app::Language::getLanguage(kGoals[kind].failedKey), "");
}

}  // namespace

std::string_view Goal::key() const {
    return met ? kGoals[kind].metKey : kGoals[kind].failedKey;
}

std::string Goal::text() const {
    return foundation::TextOps::Format(app::Language::getLanguage(key()), target);
}

CheckGame& CheckGame::getInstance() {
    return rt::scoped<CheckGame>();
}

std::vector<Goal> CheckGame::getGameCondition(const treasure::Level& level) {
    // The score goal is always present and first, so the list is never empty. A target of zero or
    // less means that the level lacks that goal.
    std::vector<Goal> goals{{Goal::Score, level.starScore[0]}};
    if (level.blockoff > 0) goals.push_back({Goal::Blocks, level.blockoff});
    if (level.securenum > 0) goals.push_back({Goal::Treasures, level.securenum});
    return goals;
}

std::vector<Goal> CheckGame::getGameOverArray(const IGameData& data) {
    std::vector<Goal> goals = getGameCondition(data.OriginConfig());
    for (Goal& goal : goals) {
        // Lost blocks can fail the clear goal by themselves. With a target of 80, a loss of 20
        // percent is still allowed and 21 is too much.
        const bool tooManyLost =
            goal.kind == Goal::Blocks && percentOfBlocks(data.LostBlock(), data) > 100 - goal.target;
        goal.met = reached(goal.kind, data) >= goal.target && !tooManyLost;
    }
    return goals;
}

std::vector<LossReason> CheckGame::getLostArray(const IGameData& data) {
    const auto* quitDialog = rt::findScoped<shop::QuitPanel>();
    // A quit outweighs the goals and carries no value, so the counters are not looked at.
    if (quitDialog && quitDialog->quitType) return {{GameStateType::Failed_Positive, std::nullopt}};
    std::vector<LossReason> reasons;
    for (const Goal& goal : getGameOverArray(data)) {
        // The value is in the goal's own unit: points with the award included, percent of blocks,
        // or treasures saved.
        if (!goal.met) reasons.push_back({kGoals[goal.kind].lossCode, reached(goal.kind, data)});
    }
    return reasons;
}

bool CheckGame::getAlmost(const IGameData& data) {
    // One goal that is far off is enough for false; a goal already reached passes by itself.
    for (const Goal& goal : getGameCondition(data.OriginConfig())) {
        if (!isNear(goal, data)) return false;
    }
    return true;
}

std::string CheckGame::getContentName(int code, const treasure::Level& level) {
    switch (code) {
        case GameStateType::NoMoveFewScore:
        case GameStateType::NotEnoughScore:
        case GameStateType::TooFewScore:
        case GameStateType::Failed:
            // The goal is built as not met, so that key picks the failed text.
            return Goal{Goal::Score, level.starScore[0], false}.text();
        case GameStateType::NotEnoughSavePet:
        case GameStateType::TooFewPetsRescure:
        case GameStateType::TooManyPetLeft:
        case GameStateType::NoMove:
            return withoutValue(Goal::Treasures);
        case GameStateType::NotEnoughClearBlock:
        case GameStateType::TooManyBlockLeft:
            return withoutValue(Goal::Blocks);
        default:
            // The range test relies on the success codes lying together from Normal to Star3. Any
            // other code is shown as its number.
            return code >= GameStateType::Normal && code <= GameStateType::Star3 ? "Level Completed"
                                                                                 : std::to_string(code);
    }
}

}  // namespace level

#include "levelbot/Playout.h"

#include "foundation/Random.h"
#include "levelbot/bot/Planner.h"
#include "levelbot/bot/Sight.h"

namespace levelbot {
namespace {

using treasure::GameStateType;

/// How many of its taps the bot makes without thinking. The levels are fitted to the bot, so one that never
/// slipped would make them too hard for people.
constexpr int kHastyPercent = 40;

/// Turned over, a seed gives a player other draws than those that fill the board.
foundation::Random whimsOf(int seed) {
    return foundation::Random(~seed);
}

std::optional<Move> botMove(const HeadlessGame& game, Care care) {
    const auto choice = plan(lookAt(game.board()), game.readyItem(), care);
    if (!choice) return std::nullopt;
    const int line = game.board().StartLine() + Sketch::lineOf(choice->place);
    return Move{{line, Sketch::columnOf(choice->place)}, choice->item, choice->item != 0};
}

/// The game lets a player who has no group left and a goal to meet still use a full gauge.
bool goesOn(const HeadlessGame& game) {
    const int result = game.result();
    const bool stuck = result == GameStateType::NotEnoughScore || result == GameStateType::NotEnoughSavePet ||
                       result == GameStateType::NotEnoughClearBlock;
    return result == GameStateType::Normal || (stuck && game.readyItem() != 0);
}

Progress progressOf(const treasure::GameData& data) {
    return {data.MoveStep(), data.Score() + data.AwardScore(), data.SavePet(), data.clearedPercent()};
}

}  // namespace

Player bot(int seed, bool usesGauge) {
    return {[random = whimsOf(seed)](const HeadlessGame& game) mutable {
                return botMove(game,
                               random.getNextInt() % 100 < kHastyPercent ? Care::Hasty : Care::Thoughtful);
            },
            usesGauge};
}

Player randomPlayer(int seed) {
    return {[random = whimsOf(seed)](const HeadlessGame& game) mutable -> std::optional<Move> {
        const std::vector<Tap> taps = game.taps();
        if (taps.empty()) return std::nullopt;
        return Move{taps[random.getNextInt() % taps.size()].cell};
    }};
}

Player recording(std::vector<Move> moves, bool usesGauge) {
    return {[moves = std::move(moves), next = std::size_t{0}](const HeadlessGame&) mutable {
                return next < moves.size() ? std::optional(moves[next++]) : std::nullopt;
            },
            usesGauge};
}

Playout playOut(const LevelPtr& level, int seed, const Player& player) {
    HeadlessGame game(level, seed);
    if (player.usesGauge) game.useGauge();
    Playout playout{.progress = {progressOf(game.data())}};
    while (goesOn(game)) {
        const std::optional<Move> move = player.nextMove(game);
        if (!move || !game.play(*move).accepted) break;
        playout.moves.push_back(*move);
        playout.progress.push_back(progressOf(game.data()));
    }
    if (game.result() == GameStateType::GameEnd) playout.stars = std::max(game.data().GetGameResult(), 0);
    return playout;
}

}  // namespace levelbot

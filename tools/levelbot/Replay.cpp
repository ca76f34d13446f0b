/*
 * Plays a written list of moves on a level and prints the state as JSON, one line at a time.
 * parseMoves turns the text into moves, HeadlessGame plays each to the end of its turn, and
 * describe joins what the turn returned with the game's state after it.
 */
#include "levelbot/Replay.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace levelbot {
namespace {

/// Far off any board, yet safe to do arithmetic with.
constexpr int kFarthestCell = 1'000'000;

/// "line,column" or "booster@line,column".
Move parseMove(const std::string& word) {
    const std::size_t at = word.find('@');
    const std::string cell = at == word.npos ? word : word.substr(at + 1);
    const std::size_t comma = cell.find(',');
    if (comma == cell.npos)
        throw BadInput("the move \"" + word + "\" is not line,column or booster@line,column");
    const auto place = [](const std::string& text) {
        // toNumber lets the whole int range through, so 2000000000 becomes 1000000 before the
        // board does sums with it.
        return std::clamp(toNumber(text), -kFarthestCell, kFarthestCell);
    };
    return {{place(cell.substr(0, comma)), place(cell.substr(comma + 1))},
            at == word.npos ? 0 : toNumber(word.substr(0, at))};
}

nlohmann::ordered_json describe(const HeadlessGame& game, const Turn& turn) {
    const treasure::GameData& data = game.data();
    return {{"accepted", turn.accepted},
            {"board", game.board().getCurrentMap()},
            {"startLine", game.board().StartLine()},
            {"score", data.Score()},
            {"move", data.MoveStep()},
            {"eraseBlock", data.EraseBlock()},
            {"lostBlock", data.LostBlock()},
            {"savePet", data.SavePet()},
            {"lostPet", data.LostPet()},
            {"ticks", turn.ticks},
            {"result", turn.result}};
}

}  // namespace

std::vector<Move> parseMoves(const std::string& text) {
    std::vector<Move> moves;
    std::istringstream words(text);
    for (std::string word; words >> word;) moves.push_back(parseMove(word));
    return moves;
}

int replay(const Arguments& arguments, std::ostream& out) {
    arguments.allowOnly({"--seed", "--moves"});
    if (arguments.plain().size() != 1) throw BadInput("replay takes one level file");
    // Parsed before the game is set up, so a malformed move ends the run with nothing printed.
    const std::vector<Move> moves = parseMoves(arguments.text("--moves"));

    HeadlessGame game(loadLevel(arguments.plain().front()), arguments.number("--seed", 0));
    out << describe(game, {.accepted = true}) << '\n';
    // The move is played before describe reads the game. A refused move still gets its line, with
    // accepted false and 0 ticks, and the replay goes on.
    for (const Move& move : moves) out << describe(game, game.play(move)) << '\n';
    return 0;
}

}  // namespace levelbot

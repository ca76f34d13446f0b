#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/player/Friend.h"
#include "runtime/core/Scope.h"

namespace meta {

/// A rise in a level's ranking.
struct RankData {
    std::shared_ptr<data::Friend> fri;  ///< the friend who was passed
    int orderId = 0;                    ///< the player's place, from 0
};

/// The players of the rankings: the friends, and the player's own entry, which bears the player's id.
/// Equal scores rank in the order of arrival.
class RankPanelData {
public:
    using Friends = std::vector<std::shared_ptr<data::Friend>>;

    /// The most friends that are offered for sending lives.
    static constexpr int LOGION_SEND_LIFE = 12;

    static RankPanelData& getInstance() { return rt::scoped<RankPanelData>(); }

    void initFriendList(std::shared_ptr<data::Friend> entry) { friends_.push_back(std::move(entry)); }
    void reset() { friends_.clear(); }
    void updateSelfScores(const data::LevelData& levelData, int level);

    /// The player and those who have scored on the level, in the order of arrival.
    Friends getFirendsListByLevel(int level) const;
    /// The best six, or the best five when there are more and the player is not among the six.
    Friends getTopSixFriendsByLevel(int level) const;
    /// The same with their ranks, and a player who stands further down in the sixth row.
    std::vector<data::FriendRank> getTopFriendsByLevel(int level) const;
    /// The friend whom the new score has just passed, if any. The player's entry must hold that score.
    std::optional<RankData> getFObj(int level, int currentScore, int oldScore) const;
    /// The friends whose highest level this is; nothing in place of an empty list.
    std::optional<Friends> getListFriAryByLvEquFriMaxlv(int level) const;

    /// The friends who may still be sent a life.
    Friends getNoSendLifeFriends() const;
    /// Up to twelve of them, drawn at random.
    Friends getSendLifeFriends() const;
    /// `ids` are separated by commas.
    void updateNoAllowSendLifeToFri(std::string_view ids, int als);
    void updateNoAllowSendBrgToFri(std::string_view id, int brg);

private:
    Friends ranking(int level) const;

    Friends friends_;
};

}  // namespace meta

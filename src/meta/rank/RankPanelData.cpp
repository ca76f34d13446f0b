/*
 * Answers questions about rankings and lives from one list, friends_. The queries filter copies of
 * it, so its order of arrival is kept, but the entries are shared pointers, and a change made
 * through a copy reaches the stored entry. The level rankings build on each other: filter by
 * level, sort by score, cut to the leaders, then add the ranks or find the friend just passed.
 */
#include "meta/rank/RankPanelData.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "data/DataManager.h"
#include "runtime/core/Clock.h"

namespace meta {
namespace {

using Friends = RankPanelData::Friends;
using Entry = Friends::value_type;

constexpr int kRows = 6;

bool isPlayer(const Entry& entry) {
    return entry->id == data::user().getUserId();
}

// Takes the list by value, so erasing here leaves the caller's list whole, and what passes keeps
// its order.
template <class Test>
Friends those(Friends entries, Test passes) {
    std::erase_if(entries, std::not_fn(passes));
    return entries;
}

}  // namespace

void RankPanelData::updateSelfScores(const data::LevelData& levelData, int level) {
    for (const Entry& own : those(friends_, isPlayer)) own->fLevelData[level] = levelData;
}

Friends RankPanelData::getFirendsListByLevel(int level) const {
    return those(friends_, [level](const Entry& entry) {
        // The player stays in without a score, but not without an id or a name.
        return !entry->id.empty() && !entry->name.empty() &&
               (entry->getLevelScore(level) > 0 || isPlayer(entry));
    });
}

Friends RankPanelData::getTopSixFriendsByLevel(int level) const {
    Friends best = ranking(level);
    if (best.size() > kRows)
        best.resize(std::any_of(best.begin(), best.begin() + kRows, isPlayer) ? kRows : kRows - 1);
    return best;
}

std::vector<data::FriendRank> RankPanelData::getTopFriendsByLevel(int level) const {
    const int leaders = static_cast<int>(getTopSixFriendsByLevel(level).size());
    std::vector<data::FriendRank> rows;
    int rank = 0;
    for (const Entry& entry : ranking(level)) {
        // With ten entries and the player ninth, there are five leaders, and the rows bear the
        // ranks 1 to 5 and then 9.
        if (++rank <= leaders || isPlayer(entry)) rows.push_back({entry, rank});
    }
    return rows;
}

std::optional<RankData> RankPanelData::getFObj(int level, int currentScore, int oldScore) const {
    if (oldScore >= currentScore) return std::nullopt;
    const Friends best = getTopSixFriendsByLevel(level);
    const auto own = std::ranges::find_if(best, [&](const Entry& entry) {
        return isPlayer(entry) && entry->getLevelScore(level) == currentScore;
    });
    // own[1] is the next entry down, so two must remain from own on; a player who was not found
    // gives end() and fails the same test. With 500 before, 900 now and the next friend at 700,
    // that friend was passed; with 700 or more before, he already had been.
    if (best.end() - own < 2 || oldScore >= own[1]->getLevelScore(level)) return std::nullopt;
    return RankData{own[1], static_cast<int>(own - best.begin())};
}

std::optional<Friends> RankPanelData::getListFriAryByLvEquFriMaxlv(int level) const {
    Friends here =
        those(friends_, [level](const Entry& entry) { return !isPlayer(entry) && entry->maxLevel == level; });
    if (here.empty()) return std::nullopt;
    return here;
}

Friends RankPanelData::getNoSendLifeFriends() const {
    return those(friends_, [](const Entry& entry) { return !isPlayer(entry) && entry->als == 0; });
}

Friends RankPanelData::getSendLifeFriends() const {
    Friends left = getNoSendLifeFriends();
    Friends drawn;
    while (!left.empty() && drawn.size() < LOGION_SEND_LIFE) {
        // A draw of 0.5 with seven left picks index 3. The pick is then erased, so no entry is
        // drawn twice.
        const auto pick = left.begin() + static_cast<int>(rt::random() * static_cast<double>(left.size()));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

void RankPanelData::updateNoAllowSendLifeToFri(std::string_view ids, int als) {
    // Commas round both the list and the id make only whole ids match: 12 is not found in
    // ",123,45,".
    const std::string list = fmt::format(",{},", ids);
    for (const Entry& entry : friends_) {
        if (list.find(fmt::format(",{},", entry->id)) != std::string::npos) entry->als = als;
    }
}

void RankPanelData::updateNoAllowSendBrgToFri(std::string_view id, int brg) {
    for (const Entry& entry : friends_) {
        if (entry->id == id) entry->brg = brg;
    }
}

Friends RankPanelData::ranking(int level) const {
    Friends sorted = getFirendsListByLevel(level);
    // A sort that is not stable could shuffle equal scores, and ranks would then differ between
    // calls.
    std::ranges::stable_sort(sorted, std::greater{},
                             [level](const Entry& entry) { return entry->getLevelScore(level); });
    return sorted;
}

}  // namespace meta

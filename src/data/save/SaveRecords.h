#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/tables/GiftKit.h"
#include "treasure/rules/Snapshot.h"

// The local save once it has been read. Fields are spelled as their stored keys; their defaults are a first
// start's.
namespace data {

/// The device's settings.
struct SystemData {
    int musicState = 1;  ///< 1 music and effects, 2 neither, 3 music only, 4 effects only
    int first = 1;
    std::array<int, 3> version{};
    int severOpenMaxLevel = 0;
    int clientOpenMaxLevel = 0;
};

struct LevelRecord {
    int score = 0;
    int stars = 0;
    int fail = 0;  ///< read when present, never stored

    bool operator==(const LevelRecord&) const = default;
};

/// Records by level number.
using LevelRecords = std::map<int, LevelRecord>;

/// Counts by goods id, in the order in which the goods were first owned.
using OwnedGoods = foundation::HashMap<int, int>;

/// The recovery time and the countdown while no life is recovering.
constexpr int kNoRecovery = -1;
constexpr int kLifeCap = 10;

/// The player's attributes.
struct UserData {
    int cash = 0;  ///< gems
    int coin = 0;
    int energy = kLifeCap;  ///< lives
    int max_energy = kLifeCap;
    int max_level = 1;      ///< the highest unlocked level
    std::string nk = "It";  ///< nickname
    int payed = 0;
    int sex = 1;
    int playing = 0;  ///< 1 from the start of a level until the return to the map
    std::string uid = "111111";
    std::string url;  ///< the avatar's address
    OwnedGoods items{{GoodsId::kHammer, 0}, {GoodsId::kBomb, 0},   {GoodsId::kWand, 0},
                     {GoodsId::kTorch, 0},  {GoodsId::kSpider, 0}, {GoodsId::kCube, 0}};
    double nextRecoverTime = kNoRecovery;  ///< seconds since 1970
    std::vector<int> ftue;                 ///< the finished tutorial steps
    std::optional<int> video;
};

struct Date {
    int year = 0;
    int month = 0;  ///< 1 to 12
    int day = 0;

    bool operator==(const Date&) const = default;
};

using LevelSnapshot = treasure::Snapshot;
/// The map page last shown, or an interrupted level.
using LastGame = std::variant<int, LevelSnapshot>;
/// As the last-game slot's page: whichever page the highest level is on. An interrupted level that is
/// dropped leaves it, so that the map opens where it would have on leaving that level.
inline constexpr int kNoPage = 0;

/// What the game server may be told.
struct ServerData {
    LevelRecords lvData;
    int block = 0;
};

struct LocalData {
    UserData uData;
    LastGame lastGameInfo = 1;
    std::optional<double> lotteryTime;  ///< milliseconds since 1970
    std::vector<GiftOffer> giftData;    ///< the offers made so far
    bool passBlock = false;             ///< the region gate has been opened
    GiftPacks libaodata;                ///< the gift bag: bought, unopened packs
    bool firstPay = false;              ///< the first starter pack was bought
    bool cw = false;                    ///< the second starter pack was bought
    std::optional<Date> systemDate;     ///< the day of the last daily refresh
    std::optional<int> curPage;
    std::optional<std::string> activeBuyTimeStamp;
};

struct PlayerRecord {
    ServerData serverData;
    LocalData localData;
};

}  // namespace data

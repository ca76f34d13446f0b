#pragma once

#include <array>
#include <string>

#include "runtime/core/Json.h"

namespace data {

/// The ids of the goods that the code knows by name.
namespace GoodsId {
constexpr int kHammer = 139;  ///< removes one block
constexpr int kBomb = 129;    ///< clears 3 x 3
constexpr int kWand = 135;    ///< clears a column
constexpr int kTorch = 138;   ///< clears every vine
constexpr int kSpider = 130;  ///< clears every cobweb
constexpr int kCube = 1024;   ///< clears one colour
constexpr int kMoves = 17;
constexpr int kLifeRefill = 14;
constexpr int kLifeItem = 15;
/// In the order in which they unlock.
inline constexpr std::array kBoosters{kHammer, kBomb, kWand, kTorch, kSpider, kCube};
}  // namespace GoodsId

enum class GoodsType { Unknown = 0, Booster = 1, Moves = 2, Lives = 3 };

/// So many of one goods, as packs hold them.
struct GoodsCount {
    int id = 0;
    int num = 0;

    bool operator==(const GoodsCount&) const = default;
};

/// Something that a player can own or buy.
struct Goods {
    /// The kinds of price.
    static constexpr int CASH = 1;
    static constexpr int COIN = 2;

    int id = 0;
    GoodsType type = GoodsType::Unknown;
    std::string name;
    std::string icon;  ///< also the name of a booster's cursor armature
    int cash = 0;      ///< price in gems
    int cashin = 0;    ///< price in gems inside a level
    int unlocklv = 0;
    std::string des;
    int count = 0;
    int sentOut = 0;
    int coin = 0;
    std::string des2, tipsIn, tipsOut;

    /// Fills every field from a server record.
    void adapt(const rt::Json& record);
    int getMoneyType() const { return cash != 0 ? CASH : COIN; }
};

}  // namespace data

#pragma once

#include <string>

#include "online/stats/StatisticsManagerBase.h"

namespace online {

/// What the player earns, spends, buys and plays. Each call sends one request and waits for nothing.
///
/// In the spending events `level` is only a switch: 0 reports the highest unlocked level, and anything else
/// the selected one.
class StatisticsManagerNew : public StatisticsManagerBase {
public:
    static constexpr int EarnedFreeGift = 1;
    static constexpr int EarnedTurnTable = 2;
    static constexpr int EarnedFirstLogin = 3;
    static constexpr int EarnedDailyBonus = 4;
    static constexpr int EarnedCode = 5;

    /// A booster taken from the player's stock.
    static constexpr int kConsumeOwnedBooster = -1;
    static constexpr int ConsumeBooster = 1;
    static constexpr int ConsumeStep = 3;
    static constexpr int ConsumeGift = 4;
    static constexpr int ConsumeBlock = 5;
    static constexpr int ConsumeLife = 6;
    static constexpr int ConsumeLostTreasure = 7;
    static constexpr int ConsumeLostCell = 8;
    static constexpr int ConsumeChip = 9;

    static void loginOG();
    /// `result` is "1" for a win, else the list of loss codes, such as "[-1,-3]".
    static void onLevelCompleteOG(const std::string& result, int usedConsumables, int star, int playTime);
    static void PlayAlmostOG();

    static void earnedOG(int type, int cash);
    static void earnedDailyOG(int type, int cash, int itemId, int cashLeft, int coinsLeft, int livesLeft);
    static void earnedItemOG(int type, int itemId, int itemNum);

    /// Reports the gems and lives that the player has now.
    static void consumeOG(int type, int cash, int itemId = 1, int level = 0, int coins = 0);
    static void consumeDishOG(int type, int cash, int itemId = 0, int level = 0, int coins = 0,
                              int cashLeft = 0, int coinsLeft = 0, int livesLeft = 0);
    static void buyHeartByCashOG(int cash, int level, int lifeNum);
    static void buyHeartByItemOG(int itemId, int level, int lifeNum);

    /// A purchase for money; `level` is reported as it is.
    static void BuyOG(int shopId, int price, int cash, int coins, int level, int livesLeft, int coinsLeft,
                      int cashLeft);

private:
    static void sendEvent(const std::string& keys);
};

}  // namespace online

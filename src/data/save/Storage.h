#pragma once

#include "data/save/DataConstValue.h"
#include "data/save/SaveRecords.h"

namespace data {

/// The local save. Reads hand out the live records; every `save...` changes one item and flushes the whole
/// store. A store that cannot be opened or written is logged, and play goes on from memory.
struct Storage {
    static constexpr std::string_view SO_LOCAL = "Quillmarsh1";

    /// Chooses the player key: the stored `currentID`, else the device identity. A stored key that names no
    /// record gives way to the store's one record, which it names from then on.
    static void init();
    /// The player key; empty before `init`.
    static const std::string& getCurrentId();
    static void saveCurrentId(const std::string& id);
    /// True when the store has been written; false also while a `OneWrite` holds the write back.
    static bool flush();

    /// While one lives, flushes wait, and the last to end writes what they would have, then reports the
    /// holdings once if any change asked for it: what one thing the player does changes goes to the device
    /// whole or not at all. Nothing is written when nothing was stored.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };

    /// The first read stores the defaults.
    static const SystemData& getSystemData();
    /// Sets the setting named by a type of `DataConstValue`.
    static void saveSystemData(std::string_view type, int value);
    static void saveSystemData(std::string_view type, const std::array<int, 3>& version);

    /// The first read stores the defaults.
    static PlayerRecord& loadData();
    static void saveData(const PlayerRecord& record);
    /// Forgets the player record.
    static void clear();
    /// Nothing is merged back from the server.
    static void synchServerData() {}

    static const LevelRecords& loadLevelData() { return loadData().serverData.lvData; }
    static void saveLevelData(LevelRecords records);

    static UserData& loadUserdata() { return local().uData; }
    static void saveUserData(const UserData& attributes);
    static void saveFtueData(const std::vector<int>& finishedSteps);
    /// Stores the gift bag.
    static void saveBeiBao(const GiftPacks& bag);
    /// Hands the stored gems, lives, goods and gift bag to the server client; inside a `OneWrite`, once at
    /// its end.
    static void reportHoldings();

    static const LastGame& getLastGameInfo() { return local().lastGameInfo; }
    static void saveLastGameInfo(const LastGame& value);
    /// The map page in the last-game slot; 0 when the slot holds an interrupted level.
    static int getLastMapPage();
    static std::optional<int> getCurPage() { return local().curPage; }

    static std::optional<Date> getSysDate() { return local().systemDate; }
    /// Stores today's local date.
    static void saveSysDate();

    static const std::vector<GiftOffer>& getGiftData() { return local().giftData; }
    static void saveGiftData(const std::vector<GiftOffer>& offers);

    /// The one flag of all region gates.
    static bool getBlockData() { return local().passBlock; }
    static void saveBlockData(bool passed);

    /// Whether the first and the second starter pack were bought.
    static bool loadFirstPay() { return local().firstPay; }
    static void saveFirstPay();
    static bool loadCWPay() { return local().cw; }
    static void saveCWPay();

    /// Milliseconds since 1970; a missing time becomes the present one.
    static double loadLotteryTime();
    static void saveLotteryTime(double time);
    static double getLastADTime();
    static void saveADTime(double time);

    /// "-1" when there is none.
    static std::string loadActiveBuyTimeStamp();
    static void saveActiveBuyTimeStamp();

private:
    static LocalData& local() { return loadData().localData; }
};

}  // namespace data

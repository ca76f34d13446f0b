/*
 * Moves player data between the stored record, the running user and the server's record. initData
 * fills the user from a record, initServerData first merges the server's values and then does the
 * same, and upDataUData writes single values back to storage. What goes to the server is read from
 * storage, so a change has to be written there before it can be sent.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/Language.h"
#include "app/MainValue.h"
#include "data/levels/LevelDataManager.h"
#include "data/levels/MapData.h"
#include "data/save/SaveFormat.h"
#include "data/save/Storage.h"
#include "data/tables/InfoFile.h"
#include "data/tables/LotteryKit.h"
#include "foundation/JsonFields.h"
#include "runtime/core/Scope.h"
#include "runtime/store/SafeJson.h"

namespace data {

DataManager& DataManager::getInstance() {
    return rt::scoped<DataManager>();
}

void DataManager::setXmlData() {
    loadInfoFile();
    const int interval = app::Language::getNumber("strength");
    // A missing or non-positive setting falls back to the usual recovery time, so the timer never
    // gets an interval of zero.
    app::mainValue().TIMER_LIFE = interval > 0 ? interval : User::kUsualRecoverySeconds;
}

void DataManager::initData(const PlayerRecord& record) {
    LevelDataManager::getInstence().initULevelData(record.serverData.lvData);
    user.init(record.localData.uData, std::holds_alternative<LevelSnapshot>(record.localData.lastGameInfo));
    user.initBagPack(record.localData.libaodata);
    const double lotteryTime = record.localData.lotteryTime.value_or(0);
    // A lottery time that is absent or 0 in the record is replaced by the one Storage keeps.
    LotteryKit::getInstance().initData(lotteryTime != 0 ? lotteryTime : Storage::loadLotteryTime());
    Storage::flush();
    dataInited_ = true;
    app::mainValue().CURRENT_MAPID = MapData::getUnlockedMaxMapID();
}

void DataManager::initServerData(const rt::Json& record) {
    LevelDataManager::getInstence().initULevelData(readLevelRecords(rt::jsonMember(record, "lvData")));
    user.initFriendsList(rt::jsonMember(record, "fdData"));
    int& storedLevel = Storage::loadUserdata().max_level;
    // The higher level wins: 30 stored and 25 from the server stays 30, while 40 from the server
    // becomes 40. storedLevel is a reference, so this changes the stored data itself, ahead of
    // initData.
    storedLevel = std::max(storedLevel, foundation::intField(record, "max_level"));
    initData();
}

PlayerRecord& DataManager::loadLocalData() {
    return Storage::loadData();
}

void DataManager::upDataUData(std::string_view key, int value) {
    // An empty player would wipe the saved one, for instance when the window loses focus during start-up.
    if (!user.isLoaded()) return;
    // Only MAX_LEVEL and PLAYING use `value`; the other keys take the present state of the user.
    // For MAX_LEVEL, 0 stands for the user's own level, and the stored level never drops.
    UserData& stored = Storage::loadUserdata();
    // The player's level is cut to this run's open-level limit; the stored one may lie beyond it.
    if (key == MAX_LEVEL)
        stored.max_level = std::max(stored.max_level, value != 0 ? value : user.getMaxLevel());
    // Lives still on the way are saved as well: 3 in hand and 2 on the way are stored as 5.
    if (key == LIFE) stored.energy = user.getLife() + user.getLivesOnTheWay();
    if (key == CASH) stored.cash = user.getCurrentCash();
    if (key == ITEM) stored.items = user.getUserItems();
    if (key == TIME) stored.nextRecoverTime = user.getNextRecoverTime();
    if (key == PLAYING) stored.playing = value;
    Storage::flush();
    if (key == LIFE || key == CASH || key == ITEM) Storage::reportHoldings();
}

void DataManager::upDataUdataByFB(const rt::Json& account) {
    UserData& stored = Storage::loadUserdata();
    // The inner assignment updates the stored name, and the user gets the same value. The old name
    // is handed over as the fallback.
    user.setNickName(stored.nk = foundation::textField(account, "name", stored.nk));
    user.setUserId(stored.uid = foundation::textField(account, "id", stored.uid));
    Storage::flush();
}

rt::Json DataManager::getNeedSaveToServerData() {
    const UserData& stored = Storage::loadUserdata();
    return {{"exData", rt::Json::object()},
            {"cash", stored.cash},
            {"energy", stored.energy},
            {"lvData", toJson(Storage::loadLevelData())}};
}

}  // namespace data

#pragma once

#include <string_view>

#include "data/player/User.h"
#include "runtime/core/Json.h"

namespace data {

/// Owns the player: loads the game-data tables and the save at start-up, and stores what changes.
class DataManager {
public:
    /// The keys of `upDataUData`. The last two name no attribute.
    static constexpr std::string_view MAX_LEVEL = "MAX_LEVEL";
    static constexpr std::string_view LIFE = "LIFE";
    static constexpr std::string_view CASH = "CASH";
    static constexpr std::string_view TIME = "TIME";
    static constexpr std::string_view ITEM = "ITEM";
    static constexpr std::string_view PLAYING = "PLAYING";
    static constexpr std::string_view BLOCK = "BLOCK";
    static constexpr std::string_view COIN = "COIN";

    static DataManager& getInstance();

    /// Reads the information data file. Throws `foundation::DataFileError` when the shipped one is unusable.
    void setXmlData();
    /// Loads the player from the save. Call it after `setXmlData`.
    void initData() { initData(loadLocalData()); }
    void initData(const PlayerRecord& record);
    /// Takes over a server record {lvData, fdData, max_level}, then loads the player.
    void initServerData(const rt::Json& record);
    bool checkIsDataInited() const { return dataInited_; }

    PlayerRecord& loadLocalData();
    /// Copies one attribute of the player into the save and stores it; a `Storage::OneWrite` holds it back
    /// for the rest of an action. Does nothing until the player is loaded.
    void upDataUData(std::string_view key, int value = 0);
    /// Takes the nickname and the id from an account {name, id}.
    void upDataUdataByFB(const rt::Json& account);

    /// The fields of the start-up request: {exData, cash, energy, lvData}.
    rt::Json getNeedSaveToServerData();

    User user;

private:
    bool dataInited_ = false;
};

/// The live player.
inline User& user() {
    return DataManager::getInstance().user;
}

}  // namespace data

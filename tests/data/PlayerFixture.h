#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/save/LastGameInfo.h"
#include "data/save/Storage.h"
#include "support/Harness.h"

namespace data {

/// Runs of the data layer alone over one storage folder.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() { load(); }

    static void load() {
        Storage::init();
        Storage::getSystemData();
        DataManager::getInstance().setXmlData();
        DataManager::getInstance().initData();
        LastGameInfo::loadDataFromStorage();
    }

    /// Ends the run as a crash would and starts one that has loaded nothing yet.
    void killAndStart() {
        harness.kill();
        harness.start();
    }

    void killAndLoad() {
        killAndStart();
        load();
    }

    rt::Path saveFile() const { return harness.folders().storage / "Quillmarsh1.save"; }
    rt::Json storeOnDisk() const { return rt::Json::parse(rt::readFile(saveFile()).value()); }
    rt::Json playerOnDisk() const { return storeOnDisk()[Storage::getCurrentId()]; }
    rt::Json attributesOnDisk() const { return playerOnDisk()["localData"]["uData"]; }

    /// Starts a run, with nothing loaded yet, on a save whose player record has this merge patch applied.
    void startOnPatchedSave(const rt::Json& patch) {
        rt::Json store = storeOnDisk();
        store[Storage::getCurrentId()].merge_patch(patch);
        harness.kill();
        support::writeFile(saveFile(), store.dump());
        harness.start();
    }

    void loadWithAttributes(const rt::Json& attributes) {
        startOnPatchedSave({{"localData", {{"uData", attributes}}}});
        load();
    }

    support::Harness harness;
};

}  // namespace data

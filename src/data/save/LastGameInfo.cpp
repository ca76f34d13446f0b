/*
 * Holds a scoped copy of the save's last-game slot, so changing or emptying it through `setData`
 * leaves the save untouched; `saveToStorage` writes the save but not the copy.
 */
#include "data/save/LastGameInfo.h"

#include "data/save/Storage.h"
#include "runtime/core/Scope.h"

namespace data {
namespace {

struct Holder {
    std::optional<LastGame> value;
};

}  // namespace

void LastGameInfo::loadDataFromStorage() {
    setData(Storage::getLastGameInfo());
}

const std::optional<LastGame>& LastGameInfo::getData() {
    return rt::scoped<Holder>().value;
}

void LastGameInfo::setData(std::optional<LastGame> value) {
    rt::scoped<Holder>().value = std::move(value);
}

// Null when nothing is held and also when a map page is; `setData` ends the pointer's validity.
const LevelSnapshot* LastGameInfo::getSnapshot() {
    return getData() ? std::get_if<LevelSnapshot>(&*getData()) : nullptr;
}

const LevelSnapshot* LastGameInfo::getStored() {
    return std::get_if<LevelSnapshot>(&Storage::getLastGameInfo());
}

void LastGameInfo::saveToStorage(const LevelSnapshot& snapshot) {
    Storage::saveLastGameInfo(snapshot);
}

}  // namespace data

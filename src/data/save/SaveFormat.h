#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/save/SaveRecords.h"
#include "runtime/core/Json.h"

// The stored form of the save's records, which is also the form that the game server is sent.
// Reading never fails: a field that is absent takes its default, and the rest is kept. A field of a type
// that the game never writes there, or a number that play never leaves in it, is damage, which
// `hasTheShapeOfASave` finds.
namespace data {

/// Keys of the store beside the player records.
constexpr const char* kCurrentIdKey = "currentID";
constexpr const char* kSystemDataKey = "systemData";
constexpr const char* kAdTimeKey = "ADTime";

/// Whether a key of the store names a player record: any key but the three above.
bool isPlayerKey(std::string_view key);
/// The key of the store's one player record; nothing when it holds none or more than one.
std::optional<std::string> onlyPlayerKey(const rt::Json& store);

/// Whether a stored tree has the parts that every save of this game has: the settings, and under every
/// other key a player record with its two halves and the attributes, with every number in its range, and
/// fits in a store once the game has written its records out in full. Anything less is damage.
bool hasTheShapeOfASave(const rt::Json& store);

rt::Json toJson(const SystemData& settings);
rt::Json toJson(const PlayerRecord& record);
rt::Json toJson(const ServerData& server);
/// Null when there are none.
rt::Json toJson(const LevelRecords& records);
rt::Json toJson(const OwnedGoods& goods);
/// Null when there are none.
rt::Json toJson(const GiftPacks& bag);

SystemData readSystemData(const rt::Json& stored, SystemData defaults);
PlayerRecord readPlayerRecord(const rt::Json& stored);
LevelRecords readLevelRecords(const rt::Json& stored);

}  // namespace data

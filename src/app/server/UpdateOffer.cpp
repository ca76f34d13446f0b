/*
 * Checks the `update` block member by member. The version triple alone decides whether there is an
 * offer at all; each other member that is unusable becomes an empty optional.
 */
#include "app/server/UpdateOffer.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Log.h"
#include "runtime/store/SafeJson.h"

namespace app {
namespace {

using rt::Json;
using rt::jsonMember;

std::optional<int> countFrom(int least, const Json& value) {
    const auto number = rt::wholeNumber(value, least);
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// All or nothing: one number that is missing, negative or not whole discards the triple.
std::optional<VersionTriple> readTriple(const Json& value) {
    VersionTriple triple{};
    if (!value.is_array() || value.size() != triple.size()) return std::nullopt;
    for (std::size_t i = 0; i < triple.size(); ++i) {
        const auto number = countFrom(0, value[i]);
        if (!number) return std::nullopt;
        triple[i] = *number;
    }
    return triple;
}

/// The list carries a member `version` besides its entries, which makes it an object keyed by position.
std::optional<std::vector<int>> readLevels(const Json& verInfo) {
    // No container gives an empty optional, while a container without usable entries gives an
    // empty list.
    if (!verInfo.is_structured()) return std::nullopt;
    std::vector<int> levels;
    int refused = 0;
    for (const auto& [key, entry] : verInfo.items()) {
        // {"0": 5, "1": 0, "version": [1, 0, 2]} yields the list {5}: `version` is passed over
        // silently as no position, while 0 is below the least level 1 and counts as refused.
        if (key.find_first_not_of("0123456789") != key.npos) continue;
        if (const auto level = countFrom(1, entry)) {
            levels.push_back(*level);
        } else {
            ++refused;
        }
    }
    if (refused > 0) rt::log("[Update] skipped {} entries of verInfo that are not level numbers", refused);
    return levels;
}

}  // namespace

std::optional<UpdateOffer> UpdateOffer::read(const Json& block) {
    const auto version = readTriple(jsonMember(block, "version"));
    if (!version) return std::nullopt;
    const Json& verInfo = jsonMember(block, "verInfo");
    return UpdateOffer{*version, readLevels(verInfo), readTriple(jsonMember(verInfo, "version")),
                       countFrom(0, jsonMember(block, "open_maxlv"))};
}

}  // namespace app

#pragma once

#include <string>

#include "foundation/HashMap.h"
#include "foundation/Xml.h"
#include "runtime/core/Scope.h"

namespace data {

/// What finishing a region earns.
struct RegionReward {
    int id = 0;
    int cash = 0;
    std::string name, title, des;

    int getCash() const { return cash; }
    const std::string& getTitle() const { return title; }
    const std::string& getDes() const { return des; }
};

/// The region rewards by id. The data file defines none.
class RegionRewardKit {
public:
    /// Reads the `item`s of a section; a later one replaces an earlier one of the same id.
    static void initRegionRewardPool(const pugi::xml_node& section);
    static void add(const RegionReward& reward) { rt::scoped<Table>().put(reward.id, reward); }
    /// The reward of an id, or null.
    static const RegionReward* getRegionRewardByID(int id) { return rt::scoped<Table>().get(id); }

private:
    struct Table : foundation::HashMap<int, RegionReward> {};
};

}  // namespace data

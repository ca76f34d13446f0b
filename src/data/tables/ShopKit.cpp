#include "data/tables/ShopKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "runtime/core/Scope.h"

namespace data {
namespace {

using foundation::intAttribute;

struct State {
    foundation::HashMap<int, Shop> packs;
    double firstPayRate = ShopKit::FIRST;
    ShopKit::Rates rates = ShopKit::NORMAL();
};

State& state() {
    return rt::scoped<State>();
}

}  // namespace

Shop::Shop(const pugi::xml_node& row)
    : id_(intAttribute(row, "id")),
      count_(intAttribute(row, "count")),
      extra_(intAttribute(row, "extra")),
      price_(row.attribute("price").as_double()),
      icon_(row.attribute("icon").value()) {}

int Shop::gemsAt(double rate) const {
    const double bonus = rate > 1 ? std::trunc((rate - 1) * count_) : 0;
    // The counts come from a file that may have been downloaded.
    return static_cast<int>(std::clamp<double>(bonus + count_ + extra_, 0, std::numeric_limits<int>::max()));
}

void ShopKit::initShopPool(const pugi::xml_node& section) {
    state().packs.clear();
    for (const pugi::xml_node row : section) {
        const Shop pack(row);
        state().packs.put(pack.ID(), pack);
    }
}

const Shop* ShopKit::getShopById(int id) {
    return state().packs.get(id);
}

const foundation::HashMap<int, Shop>& ShopKit::getShopHasmap() {
    return state().packs;
}

void ShopKit::setPayRate(double firstPayRate, Rates rates) {
    state().firstPayRate = firstPayRate;
    state().rates = std::move(rates);
}

double ShopKit::getNormalPayRateById(const std::string& id) {
    const auto found = state().rates.find(id);
    return found != state().rates.end() && found->second > 1 ? found->second : 1;
}

double ShopKit::getFirstPayRate() {
    return state().firstPayRate;
}

bool ShopKit::hasHuoDong() {
    return std::ranges::any_of(state().rates, [](const auto& entry) { return entry.second > 1; });
}

}  // namespace data

#include "data/tables/ShopKit.h"

#include <algorithm>
#include <pugixml.hpp>

#include "runtime/core/Scope.h"

namespace data {
namespace {

using foundation::intAttribute;

/// Keeps a nonsensical rate from overflowing the gem count.
constexpr double kLargestBonus = 1'000'000;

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
    const double bonus = (rate - 1) * count_;
    return count_ + extra_ + (bonus > 0 ? static_cast<int>(std::min(bonus, kLargestBonus)) : 0);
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

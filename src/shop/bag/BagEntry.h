#pragma once

#include <variant>

#include "data/tables/GiftKit.h"

namespace shop {

/// What a slot of the backpack holds: some of one goods, or an unopened gift pack.
using BagEntry = std::variant<data::GoodsCount, data::GiftOffer>;

}  // namespace shop

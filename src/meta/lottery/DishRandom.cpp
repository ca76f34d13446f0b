/*
 * Draws a prize at random by picking one entry from a pool built at compile time.
 */
#include "meta/lottery/DishRandom.h"

#include "runtime/core/Clock.h"

namespace meta {
namespace {

/// Each prize's id, as often as it weighs.
constexpr auto kPool = [] {
    std::array<int, DishRandom::kPoolSize> pool{};
    std::size_t filled = 0;
    for (const DishPrize& prize : DishRandom::_random) {
        for (int entry = 0; entry < prize.weight; ++entry) pool.at(filled++) = prize.id;
    }
    return pool;
}();
static_assert(kPool.back() != 0, "the weights must fill the pool");

}  // namespace

// The first 200 entries are hammers and the next 210 life items, so a random value of 0.25 picks
// entry 250, a life item.
int DishRandom::getRandomId() {
    return kPool[static_cast<std::size_t>(rt::random() * kPoolSize)];
}

}  // namespace meta

#pragma once

#include <array>

#include "data/tables/Goods.h"

namespace meta {

struct DishPrize {
    /// The id of the gem prize; any other is a goods id.
    static constexpr int kGems = -1;

    int id = 0;
    int count = 0;
    int weight = 0;  ///< its entries in the pool
};

/// The lottery's prizes and their odds.
struct DishRandom {
    static constexpr int kPoolSize = 1000;

    /// In the order of the grid, row by row. No id occurs twice.
    static constexpr std::array<DishPrize, 8> _random{{
        {data::GoodsId::kHammer, 3, 200},
        {data::GoodsId::kLifeItem, 2, 210},
        {data::GoodsId::kBomb, 1, 250},
        {data::GoodsId::kSpider, 1, 140},
        {data::GoodsId::kCube, 1, 130},
        {data::GoodsId::kWand, 1, 30},
        {data::GoodsId::kTorch, 1, 30},
        {DishPrize::kGems, 9, 10},
    }};

    /// Draws the id of a prize.
    static int getRandomId();
};

}  // namespace meta

#pragma once

#include "runtime/core/Scope.h"
#include "runtime/display/Sprite.h"

namespace meta {

// PLACEHOLDER
/// The level map.
class MapUI : public rt::Sprite {
public:
    static MapUI& getInstance() { return rt::scoped<MapUI>(); }

    static void setCurPage(int /*page*/) {}
    static void setNeedToNextPage(bool /*need*/) {}
    /// Hands the pages to the swiper.
    void addMainUIMove() {}
};

}  // namespace meta

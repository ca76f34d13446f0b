#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "toolkit/panel/ITimer.h"

namespace rt {
class MouseEvent;
}

namespace toolkit {

/// The effect layer, above the panels. It takes no touches, and making it switches the game scene's off too.
class EffectManager : public rt::Sprite, public ITimer {
public:
    /// Item ids and their counts.
    using Drops = std::vector<std::pair<std::string, int>>;

    static EffectManager& getInstance();

    EffectManager();

    /// Flies a heart's top left corner along {from x, from y, to x, to y}, in screen pixels. It waits `delay`
    /// seconds before and `endDelay` after the flight, then goes and calls back.
    void playFlyHeart(const std::array<double, 4>& path, const rt::Object* owner, rt::Callback callback,
                      double delay = 0, double endDelay = 0);

    /// Queues dropped rewards, which the tick lets through one by one in random order.
    void dropItem(const Drops& items, int xInMap, int yInMap, bool needOffset = true);
    std::size_t queuedDrops() const { return drops_.size(); }
    void onWorldTimerRunHandler(double seconds) override;
    void initAllUI() {}

    void onMouseDownHandler(rt::MouseEvent& event);
    void onMouseRollOverHandler(rt::MouseEvent& event);
    void onMouseRollOutHandler(rt::MouseEvent& event);
    void onMouseUpHandler(rt::MouseEvent& event);

private:
    struct DropItemDatas {
        Drops items;
        std::vector<int> order;
        int x;
        int y;
        bool needOffset;
        std::size_t through = 0;
        double waited = 0;
    };

    std::vector<DropItemDatas> drops_;
};

}  // namespace toolkit

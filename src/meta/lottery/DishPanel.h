#pragma once

#include <array>
#include <optional>

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace rt {
class Armature;
class Quad;
}  // namespace rt

namespace meta {

class DishCell;
struct DishPrize;

/// The lottery dish. A spin is drawn and paid within the tap; the running light only reveals it.
class DishPanel : public toolkit::AUI {
public:
    static DishPanel& getInstance() { return rt::scoped<DishPanel>(); }

    /// Whether a free spin is pending. The server sets it before the tables are loaded, so these three must
    /// not build the panel.
    static bool isFree();
    static void setIsFree(bool free);
    static void setFreeNull() { setIsFree(false); }

    DishPanel();

    /// Fills the cells, before each opening.
    void setData();
    /// Runs the light.
    void onWorldTimerRunHandler(double seconds) override;

private:
    struct Spin {
        int prizeId = 0;
        int lapsToRun = 0;
        int lapsDone = 0;
        double stepSeconds = 0;
    };

    void showPrice();
    void onSpin();
    void chouzhongReward(bool free);
    DishCell& cellAtLight() const;
    void moveLight();
    void playArmature();
    void onPlayComplete(const DishPrize& prize);

    std::array<rt::Ptr<DishCell>, 8> cells_;  // in the order of the prize table
    rt::Ptr<rt::Sprite> spinButton_;
    rt::Ptr<rt::Node> gem_, price_;
    rt::Ptr<rt::Armature> celebration_;
    int costNum_;
    std::optional<Spin> spin_;  // while the light runs
    std::size_t ringPosition_ = 0;
    rt::Ptr<rt::Quad> veil_;  // over the dish while its prize tip shows
};

}  // namespace meta

#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace meta {

/// The dialog for a finished region: its chart, on which a stamp comes down.
class RegionRewardPanel : public toolkit::AUI {
public:
    static RegionRewardPanel& getInstance() { return rt::scoped<RegionRewardPanel>(); }

    /// False when the level has no reward.
    bool setData(int level);
    /// Queues the region's gems, to follow this dialog.
    void addGainRewardPanel();

    void active() override;
    void removeComplete() override;

private:
    void releaseParts();

    rt::Ptr<rt::Node> stamp_;
    int cash_ = 0;
};

}  // namespace meta

#pragma once

#include "toolkit/panel/AUI.h"

namespace rt {
class Armature;
}

namespace meta {

/// Shows a reward of gems, and credits it once it has appeared. Each reward gets a panel of its own.
class GainRewardPanel : public toolkit::AUI {
public:
    explicit GainRewardPanel(int cash);

    void active() override;
    void removeComplete() override;

private:
    rt::Ptr<rt::Armature> gem_;
    int owed_;
};

}  // namespace meta

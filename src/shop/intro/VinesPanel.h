#pragma once

#include "shop/intro/DemonstrationPanel.h"

namespace shop {

/// The banner with the level's number. It closes by itself; until then it hides the tutorial and locks
/// every touch.
class VinesPanel : public DemonstrationPanel {
public:
    static VinesPanel& getInstance() { return rt::scoped<VinesPanel>(); }

    void initUI() override;
    void active() override;
    void removeFromShowList() override;
    void removeComplete() override;

private:
    void unlockStage();
};

}  // namespace shop

#pragma once

#include "level/rescue/OfferPanel.h"

namespace level {

/// The offer to restore lost treasures or blocks. Its outcome runs once it has left the screen.
class GameRetrievePanel : public OfferPanel {
public:
    static GameRetrievePanel& getInstance();

    /// `gameType` is `TooManyBlockLeft` or `TooManyPetLeft`.
    void setData(int gameType, rt::Callback onOk, rt::Callback onCancel = {});
    void removeComplete() override;

private:
    void onBuy() override;
    void onDecline() override { removeFromShowList(); }

    bool treasures_ = false;
    bool paid_ = false;
    rt::Callback onOk_;
    rt::Callback onCancel_;
};

}  // namespace level

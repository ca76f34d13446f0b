#pragma once

#include "level/rescue/OfferPanel.h"

namespace level {

/// The offer of extra moves.
class MovesPanel : public OfferPanel {
public:
    static constexpr int MOVES_ID = 17;

    static MovesPanel& getInstance();

    void setData(std::function<void(bool bought)> callback);
    /// When the goods table sells no moves, nothing shows and the answer is no.
    void addToShowList(bool isShowMask = true, int soundId = 0) override;

private:
    void onBuy() override;
    void onDecline() override;
    rt::Callback refusal() const;

    std::function<void(bool)> callback_;
};

}  // namespace level

#pragma once

#include <string_view>

#include "toolkit/panel/AUI.h"

namespace toolkit {

class Fwin;

/// The tip (提示): a small notice with a picture, a line of text and an OK button.
class TiShiUI : public AUI {
public:
    /// The lottery's prize is opened with `show`, the others with `addToShowList`.
    enum Type : int {
        LIBAO_UI = 1,         ///< a gift pack is on offer; closing leads on to it
        DISHI_REWARD_UI = 2,  ///< the lottery has paid out
        TOPSTAR_UI = 3,       ///< what stars are for
        GRAY_BLOCK_UI = 4,    ///< this region is still locked
    };

    static TiShiUI& getInstance();

    /// Whether a gift-pack tip is due. Filling one clears it.
    static bool NEED_SHOWLIBAO();
    static void setNEED_SHOWLIBAO(bool due);
    /// Queues the first-purchase offer, once a run, for a player who has finished just 19 levels without it.
    static void offerFirstPayIfDue();

    TiShiUI();

    /// For a prize, `iconId` is its goods id, or "-1" for gems.
    void setData(int type, std::string_view iconId = {}, int count = 0);
    void removeComplete() override;

private:
    void fillPrize(std::string_view iconId, int count);
    void fill(rt::Ptr<rt::Node> picture, double pictureY, std::string_view style, std::string_view text,
              double textY);
    void close();

    rt::Ptr<Fwin> frame_;
    rt::Ptr<rt::Node> picture_;
    rt::Ptr<rt::Node> line_;
    int type_ = 0;
};

}  // namespace toolkit

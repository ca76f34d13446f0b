#pragma once

#include <string_view>

#include "toolkit/button/CustomButton.h"

namespace toolkit {

/// The standard dialog frame: two backgrounds, a title ribbon and mostly a close button, to which its owner
/// listens. Its origin is the outer background's top left corner.
class Fwin : public rt::Sprite {
public:
    enum Type : int {
        START_PANEL,
        BAG_PACK,
        EXIT_PANEL,
        JEWEL_LOST,
        ADD_LIFE,
        END_PANEL,
        SHOW_LIBAO,  ///< gift packs
        KEFU_UI,     ///< customer service
        MAPLOCK_UI,
        BAG_GEM,
        BAG_SHOW_ADS,
        DISH_PANEL,
        HELP_PANEL,
        DAILY_PANEL,
        TISHI_UI,  ///< the tip
        FAIL_USE_ITEM,
        FIRSTPAY_PANEL,
        TOKEN_PANEL,
        kTypeCount
    };

    /// The outer width of most frames.
    static constexpr int WHITE_WIDTH = 620;
    /// How far left of the frame's middle its content is centred; the frame's shadow lies on the right.
    static constexpr double kContentShift = -10;

    /// For any title, `START_PANEL` and `END_PANEL` show the number of the selected level instead.
    explicit Fwin(int type, std::string_view title = {});

    /// Null for the three wide types.
    const rt::Ptr<CustomButton>& getCloseBtn() const { return closeButton_; }
    const rt::Ptr<rt::Node>& getTitleBg() const { return ribbon_; }
    /// The x on which the ribbon and the content are centred.
    double contentCenterX() const { return contentCenterX_; }

    /// Puts a node in the title's place, centred on the ribbon.
    void setTitle(const rt::Ptr<rt::Node>& title);
    /// Takes the parts off and disposes them.
    void GC();

private:
    rt::Ptr<rt::Node> outer_;
    rt::Ptr<rt::Node> inner_;
    rt::Ptr<rt::Node> ribbon_;
    rt::Ptr<rt::Node> title_;
    rt::Ptr<CustomButton> closeButton_;
    double contentCenterX_ = 0;
    double titleY_ = 0;
};

}  // namespace toolkit

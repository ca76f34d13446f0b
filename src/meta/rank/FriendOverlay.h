#pragma once

#include "toolkit/panel/AUI.h"

namespace meta {

/// What the two full-screen overlays about friends share: a dimmed screen, a backdrop, a title, a message and
/// two buttons that both close it.
class FriendOverlay : public toolkit::AUI {
public:
    /// The close button's centre: its width plus `fromRight` in from the right edge, at height `y`.
    struct CloseAt {
        double fromRight;
        double y;
    };
    int getDirection() const override { return DIRECTION_NULL; }
    /// The panel layer centres a panel on its origin; this one covers the screen from there.
    void appear() override { setPosition(0, 0); }
    /// Pops in the backdrop, then the title, the message and the buttons, and then plays the scene.
    void active() override;
    void removeComplete() override;

protected:
    using Parts = std::vector<rt::Ptr<rt::Node>>;

    /// Starts afresh with the dimmed screen and the backdrop, whose centre is given in the design's terms.
    void build(std::string_view backdrop, rt::Point centre);
    /// The title by its centre's height, the message by its bottom.
    void addTitleAndButtons(std::string_view title, double titleY, CloseAt closeAt,
                            std::string_view messageKey, double messageBottom);
    /// Adds a hidden part with its origin at a point of the 640 by 960 design.
    rt::Ptr<rt::Node> addPart(rt::Ptr<rt::Node> part, rt::Point at);
    /// As `addPart`, by the part's centre, about which it then scales.
    rt::Ptr<rt::Node> addCentredPart(rt::Ptr<rt::Node> part, rt::Point centre);
    /// `then` is dropped when the overlay closes first.
    void popIn(const Parts& parts, rt::Callback then);
    virtual void playScene() = 0;
    virtual void releaseParts();

    /// Holds the parts of one showing, and owns its callbacks.
    rt::Ptr<rt::Sprite> scene_;

private:
    rt::Ptr<rt::Node> backdrop_;
    Parts titleAndButtons_;
};

}  // namespace meta

#pragma once

#include <string_view>

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace data {
struct Goods;
}

namespace shop {

/// What the windows about one booster share. Each is built for one showing; one that could not be built,
/// for want of a record, does not open.
class BoosterDialog : public toolkit::AUI {
public:
    void addToShowList(bool isShowMask = true, int soundId = 0) override;
    void show(bool isShowMask = true) override;
    void removeComplete() override;

protected:
    static constexpr double kMiddle = 310;
    static constexpr double kButtonY = 448;

    /// Releases the parts.
    virtual void clear();
    virtual void close() { removeFromShowList(); }
    /// Starts anew with the background, the title and the close button; a title width above 0 wraps the
    /// title. Returns the title.
    rt::Ptr<rt::Node> addFrame(std::string_view titleKey, int titleWidth = 0, double titleScale = 1);
    // These two start transparent.
    rt::Ptr<rt::Node> addName(std::string_view name, double y);
    rt::Ptr<rt::Node> addDescription(std::string_view text, double y, int width = 450);
    /// Fades the parts in, one shortly after the other.
    static void fadeIn(std::vector<rt::Ptr<rt::Node>> parts);
};

/// A booster's picture, no larger than `size` square.
rt::Ptr<rt::Node> boosterPicture(const data::Goods& goods, double size);
/// That picture in a frame, centred on the origin.
rt::Ptr<rt::Sprite> framedBooster(const data::Goods& goods, int width, int height);

}  // namespace shop

#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace toolkit {

/// The topmost layer, which shows one tooltip bubble at a time and takes no touches.
class TipsManager : public rt::Sprite {
public:
    static TipsManager& getInstance();

    TipsManager();

    /// Shows a bubble at the target's position plus an offset in screen pixels. A flip of -1 mirrors the
    /// bubble on that axis; 1 leaves it.
    void showTips(const rt::Node& target, int wrapWidth, int flipX, int flipY, std::string_view text,
                  double fontScale = 1, double offsetX = 0, double offsetY = 0);
    /// Hides the bubble.
    void hiedTips();
    bool hasTips() const { return bubble_->numChildren() > 0; }
    void onWorldTimerRunHandler(double) {}

private:
    rt::Ptr<rt::Sprite> bubble_;
};

}  // namespace toolkit

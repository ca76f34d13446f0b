#pragma once

#include "runtime/display/Node.h"
#include "toolkit/tween/ITween.h"

namespace toolkit {

/// Replaces a node's filter on every tick. Ends silently when the node dies.
class FilterTween : public ITween {
public:
    FilterTween(const rt::Ptr<rt::Node>& node, double duration, rt::Callback callback)
        : node_(node), duration_(duration), callback_(std::move(callback)) {}

    /// Puts the first filter on.
    virtual void begin() { node_->setFilter(filterAt(0)); }
    void onWorldTimerRunHandler(double seconds) override;
    bool isdead() const override { return !node_; }

protected:
    /// The filter at a progress from 0 to 1; null for none.
    virtual rt::Ptr<rt::Filter> filterAt(double progress) const = 0;
    void finish();

    rt::Weak<rt::Node> node_;
    const double duration_;

private:
    double elapsed_ = 0;
    rt::Callback callback_;
};

/// A blur that grows from nothing or shrinks to nothing.
class BlurFilterTween : public FilterTween {
public:
    BlurFilterTween(const rt::Ptr<rt::Node>& node, double duration, rt::Callback callback, bool increase,
                    double maxPixels)
        : FilterTween(node, duration, std::move(callback)), increase_(increase), maxPixels_(maxPixels) {}

private:
    rt::Ptr<rt::Filter> filterAt(double progress) const override;

    bool increase_;
    double maxPixels_;
};

/// A one-pixel blur whose resolution falls or rises.
class LumoBlurFilterTween : public FilterTween {
public:
    LumoBlurFilterTween(const rt::Ptr<rt::Node>& node, double duration, rt::Callback callback, bool increase,
                        double resolution = 0.6)
        : FilterTween(node, duration, std::move(callback)), increase_(increase), resolution_(resolution) {}

private:
    rt::Ptr<rt::Filter> filterAt(double progress) const override;

    bool increase_;
    double resolution_;
};

struct ColorAdjustment {
    double brightness = 0;
    double contrast = 0;
    double hue = 0;
    double saturation = 0;

    bool operator==(const ColorAdjustment&) const = default;
};

/// From one colour adjustment to another. Without a duration it leaves the first one on.
class ColorMatrixFilterTween : public FilterTween {
public:
    ColorMatrixFilterTween(const rt::Ptr<rt::Node>& node, double duration, rt::Callback callback,
                           const ColorAdjustment& from, const ColorAdjustment& to)
        : FilterTween(node, duration, std::move(callback)), from_(from), to_(to) {}

    void begin() override;

private:
    rt::Ptr<rt::Filter> filterAt(double progress) const override;

    ColorAdjustment from_;
    ColorAdjustment to_;
};

}  // namespace toolkit

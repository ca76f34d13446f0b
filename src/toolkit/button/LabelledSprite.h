#pragma once

#include "runtime/display/Sprite.h"

namespace toolkit {

/// A container whose label lies centred over its picture and takes no touches.
class LabelledSprite : public rt::Sprite {
public:
    /// The label's place; 0 without a label.
    double getFontX() const { return label_ ? label_->x() : 0; }
    double getFontY() const { return label_ ? label_->y() : 0; }
    void setFontX(double x);
    void setFontY(double y);

protected:
    void addLabel(rt::Ptr<rt::Node> label, const rt::Node& picture);
    void centerLabelOn(const rt::Node& picture);

    rt::Ptr<rt::Node> label_;
};

}  // namespace toolkit

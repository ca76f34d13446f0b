#pragma once

#include "runtime/display/Sprite.h"

namespace meta {

/// A framed portrait with a rank and a name. Its origin is the frame's centre.
class RankHead : public rt::Sprite {
public:
    explicit RankHead(int backgroundId);

    /// Fills the plate, once.
    void setData(const std::string& url, int rank, const std::string& name);
    void GC() { removeChildren(true); }

private:
    rt::Ptr<rt::Node> frame_, badge_;
    bool filled_ = false;
};

}  // namespace meta

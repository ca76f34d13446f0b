#pragma once

#include "runtime/display/Node.h"

namespace toolkit {

/// Which of a background's sizes its caller chooses.
enum class Sizing { Fixed, Width, Height, Both, BothAndOffset };

/// The background recipes.
class ReturnBgF {
public:
    /// `Fixed` for an unknown id.
    static Sizing sizingOf(int id);

    // Each gives null, and reports it, unless the id has a recipe that takes just these sizes.
    static rt::Ptr<rt::Node> getBgWithWH(int id, int width, int height) {
        return build(Sizing::Both, id, width, height);
    }
    static rt::Ptr<rt::Node> getBgWithWH2(int id, int width, int height, int offset) {
        return build(Sizing::BothAndOffset, id, width, height, offset);
    }
    static rt::Ptr<rt::Node> getBgW(int id, int width) { return build(Sizing::Width, id, width, 0); }
    static rt::Ptr<rt::Node> getBgH(int id, int height) { return build(Sizing::Height, id, 0, height); }
    static rt::Ptr<rt::Node> getBgNoWH(int id) { return build(Sizing::Fixed, id, 0, 0); }

private:
    static rt::Ptr<rt::Node> build(Sizing sizing, int id, int width, int height, int offset = 0);
};

}  // namespace toolkit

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
    /// Null, and reported, unless the id has a recipe of that sizing.
    static rt::Ptr<rt::Node> build(Sizing sizing, int id, int width, int height, int offset = 0);
};

}  // namespace toolkit

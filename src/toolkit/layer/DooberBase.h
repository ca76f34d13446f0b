#pragma once

#include "runtime/display/MovieClip.h"

namespace toolkit {

/// A "doober": a reward that has dropped and waits to be picked up.
class DooberBase : public rt::MovieClip {
public:
    using MovieClip::MovieClip;

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }

private:
    int id_ = 0;
    int value_ = 0;
};

}  // namespace toolkit

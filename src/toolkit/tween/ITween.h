#pragma once

#include "toolkit/panel/ITimer.h"

namespace toolkit {

/// An animation that the scheduler ticks.
class ITween : public ITimer {
public:
    /// True once it has finished and may be dropped.
    virtual bool isdead() const = 0;
};

}  // namespace toolkit

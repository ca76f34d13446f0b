#pragma once

namespace app {

/// The tick contract of controllers that are no part of the frame clock's fan-out.
class IHeartBeat {
public:
    virtual ~IHeartBeat() = default;

    virtual void onWorldTimerRunHandler(double seconds) = 0;
};

}  // namespace app

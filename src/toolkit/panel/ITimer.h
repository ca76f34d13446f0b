#pragma once

namespace toolkit {

/// Something that the frame clock advances.
class ITimer {
public:
    virtual ~ITimer() = default;

    /// Advances by the real, unclamped seconds since the previous frame.
    virtual void onWorldTimerRunHandler(double seconds) = 0;
};

}  // namespace toolkit

/*
 * Stores a frame range with its frame time and loop mode, and can copy or print it.
 */
#include "toolkit/layer/MotionData.h"

#include <fmt/core.h>

namespace toolkit {

MotionData::MotionData(int start, int end, unsigned frameTime, int loop)
    : startRate_(start), endRate_(end), frameTime_(frameTime), loop_(loop) {}

void MotionData::setFrameTime(unsigned frameTime) {
    if (frameTime > 0) frameTime_ = frameTime;
}

std::unique_ptr<IMotionData> MotionData::clone() const {
    return std::make_unique<MotionData>(startRate_, endRate_, frameTime_);
}

std::string MotionData::toString() const {
    // Doubled braces print as single ones: a default motion from 1 to 5 gives {startRate:1 ,
    // endRate:5 , frameTime:80 , loop:1}.
    return fmt::format("{{startRate:{} , endRate:{} , frameTime:{} , loop:{}}}", startRate_, endRate_,
                       frameTime_, loop_);
}

}  // namespace toolkit

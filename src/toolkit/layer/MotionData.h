#pragma once

#include <memory>
#include <string>

namespace toolkit {

/// A range of animation frames and how it is played.
class IMotionData {
public:
    virtual ~IMotionData() = default;

    virtual int loop() const = 0;
    virtual int startRate() const = 0;
    virtual int endRate() const = 0;
    virtual void setFrameTime(unsigned frameTime) = 0;
    virtual unsigned frameTime() const = 0;
    virtual std::unique_ptr<IMotionData> clone() const = 0;
    virtual std::string toString() const = 0;
};

class MotionData final : public IMotionData {
public:
    enum LoopMode : int { LOOP_F = 1, LOOP_T = 2, LOOP_F_E = 3 };

    MotionData(int start, int end, unsigned frameTime = 80, int loop = LOOP_F);

    int loop() const override { return loop_; }
    int startRate() const override { return startRate_; }
    int endRate() const override { return endRate_; }
    /// A frame time of 0 is ignored.
    void setFrameTime(unsigned frameTime) override;
    unsigned frameTime() const override { return frameTime_; }
    /// The same range and frame time, in the default loop mode.
    std::unique_ptr<IMotionData> clone() const override;
    std::string toString() const override;

private:
    int startRate_;
    int endRate_;
    unsigned frameTime_;
    int loop_;
};

}  // namespace toolkit

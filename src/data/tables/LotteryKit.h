#pragma once

namespace data {

/// From when the lottery is allowed. Times are milliseconds since 1970.
class LotteryKit {
public:
    static constexpr double GAPTIME = 86'400'000;

    static LotteryKit& getInstance();

    void initData(double allowedFrom) { allowedFrom_ = allowedFrom; }
    bool getLotteryAllow() const;
    /// Allows it again one gap from now, and stores that.
    void setLotteryTime();

private:
    double allowedFrom_ = 0;
};

}  // namespace data

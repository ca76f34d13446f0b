#pragma once

#include <array>

#include "runtime/display/Sprite.h"

namespace level {

class Clip;

/// The bar that fills with the score, with the level's number and a star for each threshold, kept apart.
class StarTrack : public rt::Sprite {
public:
    static constexpr double kWidth = 600;

    StarTrack(int level, const std::array<int, 3>& thresholds);

    /// Stars that are won stay won.
    void setScore(int score);
    int starsWon() const { return starsWon_; }

    /// Where each star stands along the track, from 0 to 1.
    static std::array<double, 3> marksOf(const std::array<int, 3>& thresholds);
    /// How full the bar is at a score.
    double shareOf(int score) const;

private:
    void showFill(double share);

    std::array<int, 3> thresholds_;
    std::array<double, 3> marks_;
    std::array<rt::Ptr<rt::Sprite>, 3> sockets_;
    rt::Ptr<Clip> bar_;
    double shownFill_ = 0;
    int starsWon_ = 0;
};

}  // namespace level

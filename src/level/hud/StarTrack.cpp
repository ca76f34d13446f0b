#include "level/hud/StarTrack.h"

#include <algorithm>

#include "level/common/Clip.h"
#include "runtime/tween/Tween.h"
#include "toolkit/Ui.h"

namespace level {

using namespace toolkit;

namespace {

constexpr double kMiddleY = 28;
constexpr double kNumberX = 56;
/// Fills the level's oval on the bar, in which smaller lettering would float.
constexpr double kNumberScale = 0.56;
constexpr double kTrackLeft = 100;
constexpr double kTrackLength = StarTrack::kWidth - 130;
/// Marks this close or closer would cover each other or the level's number.
constexpr double kMarkGap = 56 / kTrackLength;
constexpr double kFirstMark = 30 / kTrackLength;
/// The third star stands out by its size, yet its lower points keep clear of the board's frame below the bar.
constexpr double kSocketScales[] = {0.62, 0.62, 0.72};
/// Brings a won star to the size of its socket.
constexpr double kStarScale = 0.4;
constexpr double kFillSeconds = 0.3;
constexpr double kPopScale = 2;
constexpr double kPopSeconds = 0.45;

}  // namespace

StarTrack::StarTrack(int level, const std::array<int, 3>& thresholds)
    : thresholds_(thresholds), marks_(marksOf(thresholds)), bar_(add<Clip>("gameui/ScoreBar")) {
    bar_->hold("1");
    ui::putCentered(this, ui::scaled(ui::number("HiSocre", level), kNumberScale), kNumberX, kMiddleY);
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        sockets_[i] = ui::put(this, rt::make<rt::Sprite>(), kTrackLeft + marks_[i] * kTrackLength, kMiddleY);
        sockets_[i]->setScale(kSocketScales[i]);
        ui::putCentered(sockets_[i], ui::icon(ICON_EMPTY_STAR));
    }
}

std::array<double, 3> StarTrack::marksOf(const std::array<int, 3>& thresholds) {
    std::array<double, 3> marks{};
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i] = thresholds.back() > 0
                       ? std::clamp(static_cast<double>(thresholds[i]) / thresholds.back(), 0.0, 1.0)
                       : 1;
    // Star 3 keeps the right end; the others make room leftwards, then clear the number.
    for (std::size_t i = marks.size() - 1; i-- > 0;) marks[i] = std::min(marks[i], marks[i + 1] - kMarkGap);
    marks[0] = std::max(marks[0], kFirstMark);
    for (std::size_t i = 1; i < marks.size(); ++i) marks[i] = std::max(marks[i], marks[i - 1] + kMarkGap);
    return marks;
}

double StarTrack::shareOf(int score) const {
    // Piecewise even between the marks, so that the fill reaches each mark as its star is won.
    if (score <= 0) return 0;
    double fromScore = 0, fromShare = 0;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (score < thresholds_[i])
            return fromShare + (marks_[i] - fromShare) * (score - fromScore) / (thresholds_[i] - fromScore);
        fromScore = thresholds_[i];
        fromShare = marks_[i];
    }
    return 1;
}

void StarTrack::setScore(int score) {
    rt::tween(this, kFillSeconds)
        .property(
            "fill", [this] { return shownFill_; }, [this](double share) { showFill(share); }, shareOf(score));
    for (; starsWon_ < std::ssize(sockets_) && score >= thresholds_[starsWon_]; ++starsWon_) {
        const auto& socket = sockets_[starsWon_];
        socket->removeChildren(true);
        ui::putCentered(socket, ui::scaled(ui::icon(ICON_STAR_BIG), kStarScale));
        rt::tweenFrom(socket, kPopSeconds)
            .scale(socket->scaleX() * kPopScale)
            .rotation(-1)
            .ease(rt::ease::backOut);
    }
}

void StarTrack::showFill(double share) {
    shownFill_ = share;
    bar_->hold("2", share);
}

}  // namespace level

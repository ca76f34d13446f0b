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
constexpr double kNumberScale = 0.56;
constexpr double kTrackLeft = 100;
constexpr double kTrackLength = StarTrack::kWidth - 130;
constexpr double kSocketScales[] = {0.68, 0.68, 0.92};
/// Brings a won star to the size of its socket.
constexpr double kStarScale = 0.42;
constexpr double kFillSeconds = 0.3;
constexpr double kPopScale = 2;
constexpr double kPopSeconds = 0.45;

}  // namespace

StarTrack::StarTrack(int level, const std::array<int, 3>& thresholds)
    : thresholds_(thresholds), bar_(add<Clip>("gameui/ScoreBar")) {
    bar_->hold("1");
    ui::putCentered(this, ui::scaled(ui::number("HiSocre", level), kNumberScale), kNumberX, kMiddleY);
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        sockets_[i] = ui::put(this, rt::make<rt::Sprite>(),
                              kTrackLeft + shareOf(thresholds[i]) * kTrackLength, kMiddleY);
        sockets_[i]->setScale(kSocketScales[i]);
        ui::putCentered(sockets_[i], ui::icon(ICON_EMPTY_STAR));
    }
}

double StarTrack::shareOf(int score) const {
    return score >= thresholds_.back() ? 1 : std::max(0.0, static_cast<double>(score) / thresholds_.back());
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

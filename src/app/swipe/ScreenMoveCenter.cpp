#include "app/swipe/ScreenMoveCenter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/sound/SoundManager.h"
#include "app/swipe/IMovePage.h"
#include "app/swipe/ITouchFirst.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

namespace app {
namespace {

/// Frames at rest, with no finger down, before the next page can be turned.
constexpr int kSettleFrames = 3;
/// A way through the pages. Later pages lie to the right, so it is also the sign of their x.
constexpr int kLater = 1;
constexpr int kEarlier = -1;

struct Swiper : rt::Object {
    rt::Weak<IMovePage> first, second, current;
    double pageWidth = 0;
    int lastPage = 0;
    std::optional<TouchRect> touchRect;
    rt::Callback onSettled;
    std::optional<double> fingerDownAt;
    int settleGuard = kSettleFrames;
    bool settlePending = false;
    bool enabled = true;

    bool attached() const { return first && second; }
    bool exists(int page) const { return page >= 1 && page <= lastPage; }
    IMovePage& other() const { return *(current.get() == first.get() ? second : first).get(); }
    /// The one of the two views that lies further along `way`.
    IMovePage& outer(int way) const { return *((second->x() - first->x()) * way > 0 ? second : first).get(); }

    void placeBeside(IMovePage& view, const IMovePage& neighbour, int way) const {
        view.setX(neighbour.x() + way * pageWidth);
        view.setPageNum(neighbour.getPageNum() + way);
    }

    /// Moves both views so that the pages along `way` come in; a view that has gone out leapfrogs the other.
    void scroll(int way, double step) const {
        IMovePage& ahead = outer(way);
        IMovePage& behind = outer(-way);
        const bool morePages = exists(ahead.getPageNum() + way);
        if (!morePages) step = std::min(step, std::max(0.0, way * ahead.x()));
        if (step == 0) return;

        // Derived from the other view, so that rounding never opens a seam or misses the leapfrog.
        ahead.setX(ahead.x() - way * step);
        behind.setX(ahead.x() - way * pageWidth);
        if (morePages && way * ahead.x() <= 0) placeBeside(behind, ahead, way);
    }

    void glide(double step) const { scroll(current->x() > 0 ? kLater : kEarlier, step); }

    /// Makes the neighbouring page the current one; the frames then glide it into place.
    void turn(int way) {
        if (!exists(current->getPageNum() + way)) return;
        if (&outer(way) == current.get()) placeBeside(other(), *current.get(), way);
        current = &other();
        SoundManager::getInstance().playSoundEffect(SoundManager::LV_FTUEDialog);
    }

    void step(int way) {
        if (attached() && enabled && current->x() == 0) turn(way);
    }

    void onFrame() {
        if (!attached() || !enabled) return;
        const double distance = std::abs(current->x());
        if (distance > 0) {
            settleGuard = kSettleFrames;
            settlePending = true;
            const double eased = distance * ScreenMoveCenter::easing;
            glide(eased <= 1 ? distance : eased);
            return;
        }
        if (settleGuard > 0 && !fingerDownAt) --settleGuard;
        // A copy, since the callback may attach other pages.
        if (const rt::Callback callback = std::exchange(settlePending, false) ? onSettled : nullptr)
            callback();
    }

    bool mayBeginAt(rt::Point at) const {
        return !touchRect || (at.x >= touchRect->minX && at.x <= touchRect->maxX && at.y >= touchRect->minY &&
                              at.y <= touchRect->maxY);
    }

    void onDown(rt::MouseEvent& event) {
        if (!attached() || !enabled || !mayBeginAt(event.position) || event.hit->closest<ITouchFirst>())
            return;
        fingerDownAt = event.position.x;
    }

    void onMove(rt::MouseEvent& event) {
        if (!attached() || !fingerDownAt || settleGuard > 0) return;
        const double drag = event.position.x - *fingerDownAt;
        if (std::abs(drag) < ScreenMoveCenter::moveValue) return;
        settleGuard = kSettleFrames;
        turn(drag > 0 ? kEarlier : kLater);
    }

    void onUp() { fingerDownAt.reset(); }
};

Swiper& swiper() {
    return rt::scoped<Swiper>();
}

}  // namespace

void ScreenMoveCenter::start(rt::Stage& stage) {
    stage.addEventListener(rt::MouseEvent::MOUSE_DOWN, &swiper(), &Swiper::onDown);
    stage.addEventListener(rt::MouseEvent::MOUSE_MOVE, &swiper(), &Swiper::onMove);
    stage.addEventListener(rt::MouseEvent::MOUSE_UP, &swiper(), &Swiper::onUp);
    stage.addEventListener(rt::Event::ENTER_FRAME, &swiper(), &Swiper::onFrame);
}

void ScreenMoveCenter::addMove(const rt::Ptr<IMovePage>& p1, const rt::Ptr<IMovePage>& p2, double pageWidth,
                               int startPage, int lastPage, rt::Callback onPageEvent,
                               std::optional<TouchRect> touchRect) {
    if (startPage < 1 || startPage > lastPage) throw std::out_of_range("ScreenMoveCenter 传入的页数不正确！");
    Swiper& s = swiper();
    s.first = s.current = p1;
    s.second = p2;
    s.pageWidth = pageWidth;
    s.lastPage = lastPage;
    s.touchRect = touchRect;
    s.onSettled = std::move(onPageEvent);
    s.settlePending = false;
    s.enabled = true;

    p1->setX(0);
    p1->setPageNum(startPage);
    s.placeBeside(*p2, *p1, startPage < lastPage ? kLater : kEarlier);
}

void ScreenMoveCenter::clearMove() {
    Swiper& s = swiper();
    // Nothing would move a half-turned page again while it lies under a panel.
    if (s.attached()) s.glide(std::abs(s.current->x()));
    s.first = s.second = {};
    s.settleGuard = 0;
}

IMovePage* ScreenMoveCenter::currentPage() {
    return swiper().current.get();
}

bool ScreenMoveCenter::isMovePage() {
    return swiper().attached() && swiper().settleGuard > 0;
}

void ScreenMoveCenter::nextPage() {
    swiper().step(kLater);
}

void ScreenMoveCenter::backPage() {
    swiper().step(kEarlier);
}

bool ScreenMoveCenter::enabled() {
    return swiper().enabled;
}

void ScreenMoveCenter::setEnabled(bool enabled) {
    swiper().enabled = enabled;
}

}  // namespace app

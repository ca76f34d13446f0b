#pragma once

#include <optional>

#include "runtime/core/Object.h"

namespace rt {
class Stage;
}

namespace app {

class IMovePage;

/// Where a swipe may begin, in screen pixels; the edges count.
struct TouchRect {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

/// The one horizontal page swiper: shows any number of pages with two views, which it moves and renumbers.
struct ScreenMoveCenter {
    /// The share of the remaining distance that a gliding page covers in a frame.
    static constexpr double easing = 0.6;
    /// The shortest drag that turns a page, in screen pixels.
    static constexpr double moveValue = 5;

    /// Listens to the pointer and the frames of the native stage.
    static void start(rt::Stage& stage);

    /// Attaches two views, `p1` showing `startPage` of 1 to `lastPage`, and enables the swiper. `onPageEvent`
    /// runs whenever a page comes to rest; guard it with its owner. Throws `std::out_of_range` for a start
    /// page that does not exist.
    static void addMove(const rt::Ptr<IMovePage>& p1, const rt::Ptr<IMovePage>& p2, double pageWidth,
                        int startPage = 1, int lastPage = 3, rt::Callback onPageEvent = {},
                        std::optional<TouchRect> touchRect = {});
    /// Detaches the views; a page that was gliding is put at rest.
    static void clearMove();

    /// The view that is, or is becoming, the visible page. It outlasts `clearMove`.
    static IMovePage* currentPage();
    /// True from a swipe until just after the page has come to rest: a tap that ends meanwhile is no tap.
    static bool isMovePage();

    static void nextPage();
    static void backPage();

    static bool enabled();
    static void setEnabled(bool enabled);
};

}  // namespace app

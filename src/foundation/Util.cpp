/*
 * Puts delayed calls, number and scale arithmetic, text bitmaps, dragging and frame-triggered
 * calls on top of the runtime's timers and touch events. Frame calls work by polling: a repeating
 * timer on the clip passes its current frame to a `FrameWatch`, which runs the call of the frame
 * just left and cancels the timer once no calls remain. The single-frame form wraps its callback
 * and takes the same path.
 */
#include "foundation/Util.h"

#include <algorithm>

#include "foundation/ImageUtil.h"
#include "runtime/core/Log.h"
#include "runtime/core/Timers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SystemText.h"
#include "runtime/display/TouchEvent.h"

namespace foundation {
namespace {

struct FrameWatch {
    std::map<int, std::function<bool()>> calls;
    int frame;
    rt::Timer timer;

    void moveTo(int next) {
        if (next == frame) return;
        // The entry leaves the map and `frame` moves on before the call runs, so a call runs at
        // most once and survives the `clear`. With calls at 5 and 9, going from 5 to 6 runs the
        // first; if that returns true, the second is dropped.
        const auto call = calls.extract(std::exchange(frame, next));
        if (call && call.mapped()()) calls.clear();
        if (calls.empty()) timer.cancel();
    }
};

}  // namespace

void Util::DelayCall(const rt::Object* owner, double seconds, rt::Callback callback) {
    if (callback) rt::delayedCall(owner, seconds, std::move(callback));
}

std::string Util::numFormat(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Steps back in threes and stops short of the sign: -123456 gets a comma at 4 but none at 1,
    // giving "-123,456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

double Util::calcScale_placeAInfoB(int innerWidth, int innerHeight, int outerWidth, int outerHeight) {
    return std::min(1.0 * outerWidth / innerWidth, 1.0 * outerHeight / innerHeight);
}

double Util::calcScale_placeAInfoB2(int innerWidth, int innerHeight, int outerWidth, int outerHeight) {
    return std::max(1.0 * outerWidth / innerWidth, 1.0 * outerHeight / innerHeight);
}

rt::Bitmap Util::GetTextBitmapData(const std::string& text, int size, std::uint32_t color, bool bold,
                                   const std::string& fontName) {
    // The space keeps the last glyph's overhang from being cut off.
    const rt::SystemText laidOut(text + ' ', {.face = fontName, .size = size, .color = color, .bold = bold});
    rt::Bitmap bitmap(laidOut.textWidth(), laidOut.textHeight());
    laidOut.drawInto(bitmap, {});
    return bitmap;
}

rt::Ptr<BitmapNode> Util::GetTextBitmap(const std::string& text, int size, std::uint32_t color, bool bold,
                                        const std::string& fontName) {
    return Image::CreateSmoothingBitmap(GetTextBitmapData(text, size, color, bold, fontName));
}

void Util::DelayVisible(NodeRef node, int milliseconds) {
    if (!node) return;
    node->setVisible(false);
    DelayCall(node, milliseconds / 1000.0, [node] { node->setVisible(true); });
}

bool Util::isButtonChild(NodeRef root, NodeRef node) {
    // The root itself is not tested. If it is no ancestor of the node, the walk goes on to the top
    // of the tree.
    for (const rt::Node* at = node; at && at != root; at = at->parent()) {
        if (at->useHandCursor()) return true;
    }
    return false;
}

rt::Ptr<rt::Sprite> Util::DropWindow(rt::Ptr<rt::Sprite> sprite) {
    const auto drag = [node = sprite.get()](rt::TouchEvent& event) {
        const rt::Touch& touch = event.touch();
        if (const rt::Container* space = node->parent(); space && touch.phase == rt::TouchPhase::Moved) {
            // Both touch points are converted to the parent's space before subtracting, so the
            // node keeps up with the finger under a scaled parent too.
            node->setPosition(node->position() + space->globalToLocal(touch.global) -
                              space->globalToLocal(touch.previousGlobal));
        } else if (touch.phase == rt::TouchPhase::Ended) {
            rt::logLine(TraceDisplayObject(*node));
        }
    };
    sprite->addEventListener<rt::TouchEvent>(rt::TouchEvent::TOUCH, sprite.get(), drag);
    return sprite;
}

rt::Ptr<rt::Sprite> Util::DropBitmap(NodeRef picture) {
    auto holder = rt::make<rt::Sprite>();
    addChild(holder, picture);
    return DropWindow(holder);
}

void Util::AddFrameEvent(rt::MovieClip& clip, int frame, rt::Callback callback) {
    const auto once = [callback = std::move(callback)] {
        callback();
        return true;
    };
    AddFrameEvents(clip, {{frame, once}});
}

void Util::AddFrameEvents(rt::MovieClip& clip, std::map<int, std::function<bool()>> calls) {
    // Starting from the clip's present frame means that a call for that frame runs when the clip
    // leaves it. A frame that comes and goes between two polls is not noticed.
    auto watch = rt::make<FrameWatch>(FrameWatch{std::move(calls), clip.currentFrame()});
    watch->timer = rt::repeatedCall(&clip, 0, [watch, &clip] { watch->moveTo(clip.currentFrame()); });
}

}  // namespace foundation

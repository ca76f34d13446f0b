#pragma once

#include <cstdint>

#include "foundation/ListOps.h"
#include "foundation/TextOps.h"
#include "foundation/TreeOps.h"

namespace rt {
class Bitmap;
class MovieClip;
class Sprite;
}  // namespace rt

namespace foundation {

class BitmapNode;

/// Texts with values, delayed calls, the fit scale, and helpers for the native stage.
struct Util : TextOps, ListOps, TreeOps {
    /// Calls once after `seconds`, between frames, unless the owner has died. A null owner is the
    /// application.
    static void DelayCall(const rt::Object* owner, double seconds, rt::Callback callback);
    /// 1234567 gives "1,234,567".
    static std::string numFormat(std::int64_t value);
    /// The scale at which the inner rectangle just fits into the outer one.
    static double calcScale_placeAInfoB(int innerWidth, int innerHeight, int outerWidth, int outerHeight);
    /// The scale at which the inner rectangle just covers the outer one.
    static double calcScale_placeAInfoB2(int innerWidth, int innerHeight, int outerWidth, int outerHeight);

    /// Leaves the children undisposed.
    static bool removeAllChild(ContainerRef container) { return removeChildren(container, false); }
    static std::function<bool()> removeAllChildFunction(ContainerRef container) {
        return removeChildrenFunction(container, false);
    }

    /// A text in a system font, as tall as `size` pixels.
    static rt::Bitmap GetTextBitmapData(const std::string& text, int size, std::uint32_t color = 0,
                                        bool bold = false, const std::string& fontName = {});
    static rt::Ptr<BitmapNode> GetTextBitmap(const std::string& text, int size, std::uint32_t color = 0,
                                             bool bold = false, const std::string& fontName = {});

    /// Hides a node and shows it again later.
    static void DelayVisible(NodeRef node, int milliseconds = 3000);
    /// Whether the node, or one of its ancestors below the root, acts as a button.
    static bool isButtonChild(NodeRef root, NodeRef node);
    /// Shows only this area of the container.
    static void SetVisibleRect(ContainerRef container, const rt::Rect& area) { container->setClipRect(area); }

    /// Lets the player drag a sprite, and logs where it is dropped. A layout aid.
    static rt::Ptr<rt::Sprite> DropWindow(rt::Ptr<rt::Sprite> sprite);
    /// The same for a new sprite around a picture.
    static rt::Ptr<rt::Sprite> DropBitmap(NodeRef picture);

    /// Calls once, the first time the clip leaves the frame.
    static void AddFrameEvent(rt::MovieClip& clip, int frame, rt::Callback callback);
    /// The same for several frames; a call that returns true drops the rest.
    static void AddFrameEvents(rt::MovieClip& clip, std::map<int, std::function<bool()>> calls);
};

}  // namespace foundation

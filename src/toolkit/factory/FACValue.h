#pragma once

#include <string_view>

#include "runtime/display/Texture.h"

namespace toolkit {

/// The three sheets of widget art.
enum class Sheet { All, All2, Other };

/// A frame of widget art.
struct Frame {
    Sheet sheet;
    int number;
};

/// The six atlases. A lookup gives a new sub-texture, or null for a frame that the sheet lacks.
class FACValue {
public:
    /// Loads the atlases, the first time only.
    static void INIT();

    static rt::Ptr<rt::Texture> getUITextureFrame(int number);
    static rt::Ptr<rt::Texture> getUI2TextureFrame(int number);
    static rt::Ptr<rt::Texture> getOtherTextureFrame(int number);
    /// The frame that holds a bitmap style's glyphs.
    static rt::Ptr<rt::Texture> getFontTextureFrame(std::string_view style);

    /// A frame that a recipe relies on: its absence is reported.
    static rt::Ptr<rt::Texture> require(Frame frame);
};

}  // namespace toolkit

#pragma once

#include <string_view>

#include "runtime/core/Object.h"

namespace rt {
class Image;
class Node;
class Texture;
}  // namespace rt

// The contracts of the widget factories. Every call builds new nodes, which belong to the caller.
// An id or name without a recipe is reported as missing and gives null. Sizes are whole pixels.
namespace toolkit {

class BtnTab;
class CustomButton;
class DooberBase;

/// Backgrounds by `BackgroundId`. Each id belongs to exactly one of the operations.
class IFacGrid {
public:
    virtual ~IFacGrid() = default;

    /// A panel stretched both ways.
    virtual rt::Ptr<rt::Node> getNineGridBmp(int id, int width, int height) = 0;
    /// The bubble, its pointer `offset` pixels right of the middle.
    virtual rt::Ptr<rt::Node> getNineGridBmp2(int id, int width, int height, int offset) = 0;
    /// A bar stretched to the width; the height is ignored.
    virtual rt::Ptr<rt::Node> getThreeGridLMR(int id, int width, int height = 0) = 0;
    /// A strip stretched to the height; the width is ignored.
    virtual rt::Ptr<rt::Node> getThreeTMU(int id, int width, int height) = 0;
    /// A background of fixed size.
    virtual rt::Ptr<rt::Node> getBmp(int id) = 0;
};

/// Buttons by `ButtonId`. A width or height of 0 is the art's own; `smooth` is ignored.
class IFacBtn {
public:
    virtual ~IFacBtn() = default;

    /// A two-state button without a label.
    virtual rt::Ptr<CustomButton> getBtn(int id, bool smooth = false, bool center = false) = 0;
    /// A button stretched to the width, with a centred label in the style that suits it.
    virtual rt::Ptr<CustomButton> getSpecBtnBy(int id, std::string_view label, int width = 0,
                                               bool smooth = false, double fontScale = 1) = 0;
    virtual rt::Ptr<BtnTab> getTabBtn(int id, std::string_view label, int width = 0) = 0;
    virtual rt::Ptr<BtnTab> getBtnTabNoName(int id) = 0;
    virtual rt::Ptr<BtnTab> getBtnTabNoNameWH(int id, int width) = 0;
    virtual rt::Ptr<BtnTab> getBtnTabWidAndHigh(int id, int width, int height) = 0;
    virtual rt::Ptr<CustomButton> getBtnNoNameWithHeight(int id, int height) = 0;
};

/// Icons by `IconId`.
class IFacIcon {
public:
    virtual ~IFacIcon() = default;

    virtual rt::Ptr<rt::Image> getIcon(int id) = 0;
};

/// Text by style name. An empty text gives null.
class IFacFont {
public:
    virtual ~IFacFont() = default;

    /// One line for width 0, else wrapped and aligned "L", "C" or "R". A text that leaves the glyphs of a
    /// bitmap style is drawn in the small system font, and reported.
    virtual rt::Ptr<rt::Node> getFontsBmp(std::string_view style, std::string_view text, int width = 0,
                                          std::string_view align = "L", int lineGap = 0, int spacing = 0) = 0;
    /// The same for a text that is allowed to leave its style's glyphs: a sentence, a name, "1,000".
    virtual rt::Ptr<rt::Node> getFreeText(std::string_view style, std::string_view text, int width = 0,
                                          std::string_view align = "L", int lineGap = 0, int spacing = 0) = 0;
};

/// Pictures outside the atlases, by name. Each call makes a new texture.
class IOther {
public:
    virtual ~IOther() = default;

    virtual rt::Ptr<rt::Node> getMC(std::string_view name) = 0;
    virtual rt::Ptr<rt::Image> getBitmap(std::string_view name) = 0;
    virtual rt::Ptr<rt::Texture> getBitmapData(std::string_view name) = 0;
    virtual rt::Ptr<CustomButton> getButton(std::string_view name) = 0;
};

/// The holder of the background, button, icon and text factories.
class IMAUI {
public:
    virtual ~IMAUI() = default;

    /// Makes the text factory.
    virtual void setLanguage(std::string_view language) = 0;
    /// Null before the first `setLanguage`.
    virtual IFacFont* getFont() = 0;
    virtual IFacGrid* getFacGrid() = 0;
    virtual IFacBtn* getFacBtn() = 0;
    virtual IFacIcon* getFacIcon() = 0;
};

/// Dropped rewards by name.
class IDooberFac {
public:
    virtual ~IDooberFac() = default;

    virtual rt::Ptr<DooberBase> getDooberByName(std::string_view name) = 0;
};

/// Small-map clips by name.
class ISmallMapFac {
public:
    virtual ~ISmallMapFac() = default;

    virtual rt::Ptr<rt::Node> getMC(std::string_view name) = 0;
};

}  // namespace toolkit

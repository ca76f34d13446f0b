#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/display/Texture.h"

namespace toolkit {

/// How much nearer a glyph stands to its left and right neighbours.
struct SideTrims {
    int left = 0;
    int right = 0;
};

/// The glyphs of one bitmap style. They share one height and include the space.
class IFontLibrary {
public:
    virtual ~IFontLibrary() = default;

    /// Null for a character that the style lacks.
    virtual rt::Ptr<rt::Texture> getChar(char32_t character) const = 0;
    virtual void setCharMdfOffset(char32_t character, int left, int right) = 0;
    virtual std::optional<SideTrims> getCharMdfOffset(char32_t character) const = 0;
    /// The default spacing after each glyph.
    virtual int getCharSpanW() const = 0;
    /// The default gap between lines.
    virtual int getCharSpanH() const = 0;
};

/// Where each glyph lies in its style's frame.
using GlyphRects = std::map<char32_t, rt::Rect>;

class FontLibrary : public IFontLibrary {
public:
    /// Registers a new, empty table, in place of any other of that style.
    static FontLibrary& create(std::string_view style);
    static FontLibrary* getFontLibraryBy(std::string_view style);

    explicit FontLibrary(std::string_view style) : style_(style) {}

    /// Cuts the glyphs out of the style's frame. A filled table stays as it is.
    void setRectsData(const GlyphRects& rects, int spacing, int lineGap);

    rt::Ptr<rt::Texture> getChar(char32_t character) const override;
    void setCharMdfOffset(char32_t character, int left, int right) override {
        trims_[character] = {left, right};
    }
    std::optional<SideTrims> getCharMdfOffset(char32_t character) const override;
    int getCharSpanW() const override { return spacing_; }
    int getCharSpanH() const override { return lineGap_; }

private:
    std::string style_;
    std::map<char32_t, rt::Ptr<rt::Texture>> glyphs_;
    std::map<char32_t, SideTrims> trims_;
    int spacing_ = 0;
    int lineGap_ = 0;
};

}  // namespace toolkit

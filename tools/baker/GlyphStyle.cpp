/*
 * Turns the characters of one style into self-contained SVG pictures. drawGlyphs() lists the
 * characters and hands them to GlyphStyle::draw(), which takes the outline from Pango and Cairo
 * through shapeOf(), settles the width and stacks strokes and fills of that one path. Letters that
 * are too wide for their picture are outlined a second time with less stretch. No pixels are made
 * here.
 */
#include "baker/GlyphStyle.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>

#include "baker/GObjectPtr.h"

namespace baker {
namespace {

/// A character's shape as SVG path data around the start of its baseline, with its horizontal extent.
struct Shape {
    std::string path;
    // Measured on the bare outline after the transform, without strokes. It need not be 0, as a
    // letter may start beside its origin.
    double left = 0;
    double right = 0;
};

/// Outlines are taken at this size, where hinting no longer bends them.
constexpr double kMasterSize = 1000;

std::string pathData(const cairo_path_t& path) {
    std::string text;
    // An element is a header followed by its points, and the header's length counts itself: a
    // curve has length 4 and three points, a closing has length 1 and none.
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        // Cairo numbers its element types move, line, curve and close from 0, which is the order
        // of these letters.
        text += "MLCZ"[path.data[i].header.type];
        for (int n = 1; n < path.data[i].header.length; ++n) {
            text += fmt::format("{:.2f} {:.2f} ", path.data[i + n].point.x, path.data[i + n].point.y);
        }
    }
    return text;
}

Shape shapeOf(const std::string& character, const std::string& face, const cairo_matrix_t& transform) {
    const GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    g_autoptr(PangoLayout) layout = pango_layout_new(context.get());
    g_autoptr(PangoFontDescription) font = pango_font_description_from_string(face.c_str());
    // An absolute size is in device units, so the screen resolution does not scale it.
    pango_font_description_set_absolute_size(font, kMasterSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, character.c_str(), -1);
    // Pango falls back to other fonts by itself, so this is reached only when none of them has the
    // character.
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) fail("no installed font has \"{}\"", character);

    // The surface is there only because a Cairo context needs one; nothing is painted on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    // The matrix must be set before the path is added, as Cairo transforms points when they come
    // in.
    cairo_set_matrix(cairo, &transform);
    pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout, 0));
    // Cairo hands paths and extents back in the current user space. Without this reset they would
    // be mapped back to the master size, and the transform would be lost.
    cairo_identity_matrix(cairo);
    Shape shape;
    cairo_path_extents(cairo, &shape.left, nullptr, &shape.right, nullptr);
    cairo_path_t* path = cairo_copy_path(cairo);
    shape.path = pathData(*path);
    cairo_path_destroy(path);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return shape;
}

class GlyphStyle {
public:
    // The defaults build on one another: a height of 40 gives a size of 30 and a baseline at 20 +
    // 10.8 = 30.8. This needs height_, size_ and baseline_ to be declared in that order. The style
    // is kept by reference and must outlive this object.
    explicit GlyphStyle(const Json& style)
        : style_(style),
          height_(style.at("height")),
          size_(style.value("size", height_ * 0.75)),
          baseline_(style.value("baseline", height_ / 2.0 + size_ * 0.36)),
          bold_(style.value("bold", 0.0)),
          outlines_(style.value("outlines", Json::array())),
          shadow_(style.value("shadow", Json::object())) {
        for (const Json& outline : outlines_) rim_ = std::max(rim_, outline.at("width").get<double>());
    }

    Picture draw(const std::string& character) const {
        // The first byte of a longer UTF-8 sequence is outside the ASCII range, so it cannot pass
        // for a digit.
        const bool digit = character[0] >= '0' && character[0] <= '9';
        const double stretch = style_.value(digit ? "digitStretch" : "stretch", style_.value("stretch", 1.0));
        // Bold and rim count on both sides, the shadow's shift on one. With bold 1, a rim of 3, a
        // shadow at x = -2 and spacing 1, that is 8 + 2 + 1 = 11.
        const double margins =
            2 * (bold_ + rim_) + std::abs(shadow_.value("x", 0.0)) + style_.value("spacing", 0.0);
        Shape shape = shaped(character, stretch);
        const double ink = shape.right - shape.left;

        // Later rules override earlier ones: the natural width, then "digits", then "space", then
        // the character's entry in "widths". "space" is required in every style, since
        // drawGlyphs() always asks for a blank.
        int width = static_cast<int>(std::ceil(ink + margins));
        if (digit && style_.contains("digits")) width = style_["digits"].at(character[0] - '0');
        if (character == " ") width = style_.at("space");
        width = style_.value("widths", Json::object()).value(character, width);
        if (width < 1) fail("\"{}\" has no width", character);
        // Squeezes the letter sideways until it fits. Ink of 40 with margins of 10 in a width of
        // 30 leaves 20, so the stretch is halved. The lower limit of 1 keeps the stretch positive
        // when the margins use up the width, and a blank has no ink to divide by.
        if (ink > 0 && ink + margins > width)
            shape = shaped(character, stretch * std::max(1.0, width - margins) / ink);

        // Centres the letter together with its shadow. For a width of 30, ink from 2 to 22 and a
        // shadow at x = 2, the shift is 2: the letter spans 4 to 24 and the shadow ends at 26,
        // with 4 free on either side.
        const double x = (width - shape.left - shape.right - shadow_.value("x", 0.0)) / 2;
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs><path id="g" d="{}"/>{}</defs>)svg"
            R"svg(<g transform="translate({} {})" stroke-linejoin="round">{}</g></svg>)svg",
            width, height_, shape.path, paints(), x, baseline_, layers());
        return {.name = character, .width = width, .height = height_, .svg = svg};
    }

private:
    Shape shaped(const std::string& character, double stretch) const {
        const double scale = size_ / kMasterSize;
        const double lean = std::tan(style_.value("slant", 0.0) * std::numbers::pi / 180);
        // Y grows downwards, so points above the baseline are negative and the minus sign makes a
        // positive slant lean to the right.
        const cairo_matrix_t transform{scale * stretch, 0, -lean * scale * stretch, scale, 0, 0};
        return shapeOf(character, style_.value("font", "Smiley Sans"), transform);
    }

    std::string paints() const {
        const Json& fill = style_.at("fill");
        const Json colours = fill.is_array() ? fill : Json::array({fill});
        std::string stops;
        for (size_t i = 0; i < colours.size(); ++i) {
            // Three colours land at 0, 0.5 and 1. The lower limit of 1 avoids dividing by zero for
            // a single colour.
            stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                                 i / std::max(1.0, colours.size() - 1.0), colours[i].get<std::string>());
        }
        // User space starts at the baseline, so the gradient covers the same heights in all
        // letters, whatever their own extent: for size 100, from 80 above the baseline to 5 below
        // it.
        return fmt::format(
            R"(<linearGradient id="fill" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}">{}</linearGradient>)"
            R"(<filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{}"/></filter>)",
            -0.8 * size_, 0.05 * size_, stops, shadow_.value("blur", 0.0));
    }

    // A stroke is centred on the outline and only half of it shows outside, hence the doubling:
    // bold 1 and a reach of 3 need a stroke of 8 to extend by 4.
    std::string layer(const std::string& paint, double reach, const std::string& more = "") const {
        return fmt::format(R"(<use href="#g" fill="{0}" stroke="{0}" stroke-width="{1}" {2}/>)", paint,
                           2 * (bold_ + reach), more);
    }

    // Later layers cover earlier ones: the shadow lies at the bottom, then the outlines in the
    // order of the style, then the fill. An opaque wide outline therefore has to be listed before
    // a narrower one.
    std::string layers() const {
        std::string text;
        if (!shadow_.empty()) {
            text += layer(shadow_.at("color"), rim_,
                          fmt::format(R"(x="{}" y="{}" opacity="{}" {})", shadow_.value("x", 0.0),
                                      shadow_.value("y", 0.0), shadow_.value("opacity", 1.0),
                                      shadow_.value("blur", 0.0) > 0 ? R"svg(filter="url(#blur)")svg" : ""));
        }
        for (const Json& outline : outlines_) {
            text += layer(outline.at("color"), outline.at("width"),
                          fmt::format(R"(y="{}")", outline.value("y", 0.0)));
        }
        return text + layer("url(#fill)", 0);
    }

    const Json& style_;
    int height_;
    double size_;
    double baseline_;
    double bold_;
    Json outlines_;
    Json shadow_;
    double rim_ = 0;  ///< How far the widest outline reaches beyond the letter.
};

}  // namespace

std::vector<Picture> drawGlyphs(const Json& style) {
    const GlyphStyle glyphs(style);
    const std::string characters = " 0123456789" + style.value("characters", "");
    std::vector<Picture> pictures;
    std::set<std::string> seen;
    for (const char* at = characters.c_str(); *at; at = g_utf8_next_char(at)) {
        const std::string character(at, static_cast<const char*>(g_utf8_next_char(at)));
        // Repeats are dropped, so "characters" may name a digit again without giving two pictures
        // of one name.
        if (seen.insert(character).second) pictures.push_back(glyphs.draw(character));
    }
    return pictures;
}

}  // namespace baker

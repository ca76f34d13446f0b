/*
 * Builds background pictures from one constant table that maps an id to a frame, a way of cutting
 * it and the sizes it accepts. The header's getters all go through build, which looks up the row,
 * refuses it when the getter does not match the row's sizing, cuts and stretches the art in slice,
 * adds a head where the row asks for one, and names the outermost node. sizingOf reads the same
 * table, so a caller can find out which getter fits before calling one. No state is kept between
 * calls.
 */
#include "toolkit/factory/ReturnBgF.h"

#include "toolkit/factory/Recipes.h"
#include "toolkit/slice/NineGridTools.h"

namespace toolkit {
namespace {

enum class Cut {
    Whole,   ///< the frame as it is
    Nine,    ///< corners of `first` by `second`
    Bar,     ///< left and right caps of `first`
    Strip,   ///< top and bottom caps of `first`
    Five,    ///< caps of `first` and a centre piece of `second`
    Window,  ///< two stretched bands: the upper takes the height, the lower is `first` high
    Bubble,  ///< a pointer in the middle that can be shifted
};

struct Slicing {
    Cut cut = Cut::Whole;
    int first = 0;
    int second = 0;
};

struct Recipe {
    int id;
    Frame frame;
    Sizing sizing = Sizing::Fixed;
    Slicing slicing = {};
    int width = 0;  ///< 0 where the caller or the art decides
    int height = 0;
    bool head = false;
};

// Frame numbers count separately on each sheet: all(10) belongs to BG_CHECK_BOX and other(10) to
// BG_COMMON_TIPS_WH, so a number means nothing without its sheet.
constexpr Frame all(int number) {
    return {Sheet::All, number};
}

constexpr Frame other(int number) {
    return {Sheet::Other, number};
}

constexpr bool kHead = true;
using enum Cut;
using enum Sizing;

// findRecipe takes the first row with an id, so a second row for it would go unused. A size in a
// row wins over the caller's: getBgH passes 0 as the width of BG_OUT_OF_MOVE, and the 768 here
// fills it in. Rows that give just an id and a frame are Fixed, Whole and without a head.
constexpr Recipe kRecipes[] = {
    {BG_GOODS_WH, all(51), Both, {Nine, 15, 15}},
    {BG_FREESTYLE_ONE, other(2), Both, {Nine, 60, 60}, 0, 0, kHead},
    {BG_FREESTYLE_TWO, other(3), Both, {Window, 30}, 0, 0, kHead},
    {BG_PANEL_A, other(11), Both, {Nine, 134, 117}},
    {BG_PANEL_B, other(12), Both, {Nine, 93, 93}},
    {BG_WHITE_WH, all(224), Both, {Nine, 50, 50}},
    {BG_BLUE_WH, all(225), Both, {Nine, 50, 50}},
    {BG_NINE_BLUE, other(13), Both, {Nine, 10, 50}},
    {BG_NINE_YEWLLOW, other(14), Both, {Nine, 10, 50}},
    {BG_DAILY_DAY, all(293), Both, {Nine, 26, 25}},
    {BG_TIP_LIGHT_RECT, all(294), Both, {Nine, 35, 35}},
    {BG_COMMON_TIPS_WH, other(10), BothAndOffset, {Bubble}},

    {BG_TOP_CELL_W, all(65), Width, {Bar, 30}},
    {BG_BEGIN_TIPS, other(9), Width, {Five, 70, 49}},
    {BG_SCORE_W, all(101), Width, {Bar, 29}},
    {BG_WHITE_W, all(211), Width, {Bar, 50}},
    {BG_TITLE_W, all(213), Width, {Bar, 62}},
    {BG_BLUE_W, all(228), Width, {Bar, 50}},
    {BG_BAGCELL_W, all(231), Width, {Bar, 62}},
    {BG_ITEM_BAR, all(274), Width, {Bar, 20}},
    {BG_TOKEN_CODE, all(302), Width, {Bar, 26}},
    {BG_SCROLL_BAR_BACK_H, all(1), Height, {Strip, 32}},
    {BG_OUT_OF_MOVE, other(5), Height, {Nine, 3, 24}, 768},

    {BG_BLUE_LONG_2, all(14), Fixed, {Bar, 100}, 532},
    {BG_BLUE_LONG_3, all(15), Fixed, {Bar, 100}, 561},
    {BG_V_ONE, other(2), Fixed, {Nine, 60, 60}, 628, 731, kHead},
    {BG_V_TWO, other(3), Fixed, {Window, 50}, 629, 550, kHead},
    {BG_V_THREE, other(3), Fixed, {Window, 55}, 611, 474, kHead},
    {BG_V_FOUR, other(3), Fixed, {Window, 30}, 586, 500, kHead},
    {BG_H_ONE, other(3), Fixed, {Window, 48}, 630, 316, kHead},
    {BG_RANK_PANEL, other(4), Fixed, {Nine, 60, 60}, 629, 300},
    {BG_GOODS, other(6), Fixed, {Nine, 25, 25}, 417, 218},
    {BG_GOODS_LONG, other(7), Fixed, {Nine, 25, 25}, 474, 112},
    {BG_FIRST_PAY, other(7), Fixed, {Nine, 25, 25}, 522, 167},
    {BG_TARGET, other(8), Fixed, {Nine, 25, 25}, 433, 90},
    {BG_FTUE, other(3), Fixed, {Window, 0}, 569, 155},
    {BG_ALERT, other(3), Fixed, {Window, 37}, 569, 260},

    {BG_BLUE_LONG_1, all(8)},
    {BG_CHECK_BOX, all(10)},
    {BG_UNDER_ROLE, all(25)},
    {BG_SETTING_1, all(27)},
    {BG_SETTING_2, all(26)},
    {BG_BLOCK_GOODS, all(52)},
    {BG_BLUE_HEAD, all(55)},
    {BG_FRAME_BLUE, all(58)},
    {BG_FRAME_YELLOW, all(59)},
    {BG_HEAD_DEFAULT, all(62)},
    {BG_STREAMER, all(71)},
    {BG_MOVES, all(75)},
    {BG_BTN_GREEN_SMALL, all(66)},
    {BG_SELF_FRAME, all(80)},
    {BG_RANK_NUM, all(81)},
    {BG_LINE, all(82)},
    {BG_BTN_INFO, all(68)},
    {BG_PINK_HEAD, all(7)},
    {BG_TIME, all(90)},
    {BG_DAILY_CELL, all(99)},
    {BG_DAILY_CELL2, all(100)},
};

constexpr int kWindowSide = 74;
constexpr int kWindowRows[] = {45, 40, 30, 40};
constexpr int kBubbleColumns[] = {14, 9, 41, 9};
constexpr int kBubbleRow = 31;

constexpr Frame kHeadFrame = other(213);
constexpr double kPanelTopUnderHead = 55;

rt::Ptr<rt::Node> slice(const rt::Ptr<rt::Texture>& art, const Slicing& slicing, int width, int height,
                        int offset) {
    // Each cut takes the sizes it needs: Bar ignores the height and Strip the width, which is why
    // a Bar row such as BG_BLUE_LONG_2 can leave its height at 0. The offset matters to Bubble
    // alone.
    switch (slicing.cut) {
        case Nine:
            return NineGridTools::getGrid9Bitmap(art, width, height, slicing.first, slicing.second);
        case Bar:
            return NineGridTools::getGrid3BitmapLR(art, width, slicing.first);
        case Strip:
            return NineGridTools::getGrid3BitmapUD(art, height, slicing.first);
        case Five:
            return NineGridTools::getGrid5BitmapLR(art, width, slicing.first, slicing.second, slicing.first);
        case Window:
            return NineGridTools::getGrid15Bitmap(art, width, height, slicing.first, kWindowSide,
                                                  kWindowRows[0], kWindowRows[1], kWindowRows[2],
                                                  kWindowRows[3]);
        case Bubble:
            return NineGridTools::getGrid15Bitmap2(art, width, offset, height, kBubbleColumns[0],
                                                   kBubbleColumns[1], kBubbleColumns[2], kBubbleColumns[3],
                                                   kBubbleRow);
        case Whole:
            break;
    }
    return rt::make<rt::Image>(art);
}

rt::Ptr<rt::Node> addHead(const rt::Ptr<rt::Node>& panel) {
    auto whole = rt::make<rt::Sprite>();
    // The panel moves down to make room, so a BG_V_ONE panel 731 high ends at 55 + 731 = 786 in
    // the node returned here.
    whole->addChild(panel)->setY(kPanelTopUnderHead);
    const auto head = whole->addChild(frameImage(kHeadFrame));
    // Goes negative when the head is wider than the panel, so that it sticks out evenly on both
    // sides.
    head->setX((panel->width() - head->width()) / 2);
    return whole;
}

}  // namespace

Sizing ReturnBgF::sizingOf(int id) {
    const Recipe* recipe = findRecipe(kRecipes, id);
    // An unknown id looks like a fixed one here; a getBgNoWH call made on the strength of it
    // reports the id in build.
    return recipe ? recipe->sizing : Fixed;
}

rt::Ptr<rt::Node> ReturnBgF::build(Sizing sizing, int id, int width, int height, int offset) {
    const Recipe* recipe = findRecipe(kRecipes, id);
    // A row with another sizing counts as missing too: BG_TITLE_W asked for through getBgWithWH
    // gives null, because its row takes a width alone and the height would be dropped silently.
    if (!recipe || recipe->sizing != sizing) return noRecipe("background", id);
    const auto panel =
        slice(FACValue::require(recipe->frame), recipe->slicing, recipe->width ? recipe->width : width,
              recipe->height ? recipe->height : height, offset);
    // With a head, the name goes to the wrapper and not to the panel inside it.
    return named(recipe->head ? addHead(panel) : panel, "background", id);
}

}  // namespace toolkit

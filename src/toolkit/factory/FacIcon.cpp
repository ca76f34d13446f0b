/*
 * Turns an icon id into an image through a table of atlas frames. `FacIcon` passes the id to
 * `ReturnIcon`, which finds its row, builds the image from the row's frame and tags it with "icon"
 * and the id. An id without a row takes the `noRecipe` path instead.
 */
#include "toolkit/factory/FacIcon.h"

#include "runtime/core/Scope.h"
#include "toolkit/factory/Recipes.h"

namespace toolkit {
namespace {

struct IconRecipe {
    int id;
    Frame frame;
};

// An icon needs a row here before it can be asked for. The sheet counts as much as the number,
// because frames are looked up per sheet: ICON_GOAL_BG is 104 on All2, while its neighbour
// ICON_MOVES_BG is 103 on All. Frame numbers are in no order, so check the whole table before
// adding a row; a lookup yields one row per id.
constexpr IconRecipe kIcons[] = {
    {ICON_GREEN_TICK, {Sheet::All, 105}},
    {ICON_JEWEL_TOP, {Sheet::All, 11}},
    {ICON_LIFE_TOP, {Sheet::All, 12}},
    {ICON_STAR_SMALL, {Sheet::All, 50}},
    {ICON_MAIL, {Sheet::All, 13}},
    {ICON_STAR, {Sheet::All, 20}},
    {ICON_STAR_EMPTY, {Sheet::All, 21}},
    {ICON_ARROW, {Sheet::All, 53}},
    {ICON_HIGH_SCORE, {Sheet::All, 54}},
    {ICON_JEWEL_SMALL, {Sheet::All, 22}},
    {ICON_POINT_BLUE, {Sheet::All, 76}},
    {ICON_LOCK, {Sheet::All, 79}},
    {ICON_LOCK_PURPLE, {Sheet::All, 86}},
    {ICON_KEY_1, {Sheet::All, 84}},
    {ICON_KEY_2, {Sheet::All, 85}},
    {ICON_FACEBOOK, {Sheet::All, 87}},
    {ICON_COIN, {Sheet::All, 83}},
    {ICON_FACEBOOK_2, {Sheet::All, 94}},
    {ICON_STAR_BIG_BG, {Sheet::All2, 215}},
    {ICON_STAR_BIG, {Sheet::All2, 216}},
    {ICON_STAR_SMALLA, {Sheet::All, 217}},
    {ICON_STAR_SMALLB, {Sheet::All, 203}},
    {ICON_lV_XIN, {Sheet::All, 214}},
    {ICON_lV_GUAN, {Sheet::All, 212}},
    {ICON_PAGE_LEFT, {Sheet::All, 205}},
    {ICON_PAGE_RIGHT, {Sheet::All, 218}},
    {ICON_PLUS, {Sheet::All, 219}},
    {ICON_LV_POINT, {Sheet::All, 232}},
    {ICON_LV_POINT_BG, {Sheet::All, 223}},
    {ICON_LV_POINT_SMALL, {Sheet::All, 230}},
    {ICON_NEIZENG_BG, {Sheet::All, 226}},
    {ICON_NEIZENG, {Sheet::All, 227}},
    {ICON_DUAN_DIAN, {Sheet::All, 229}},
    {ICON_BAG_DI, {Sheet::All, 231}},
    {ICON_GOAL_BG, {Sheet::All2, 104}},
    {ICON_MOVES_BG, {Sheet::All, 103}},
    {ICON_ITEMBAR_TIP, {Sheet::All, 102}},
    {ICON_CIR_LIGHT, {Sheet::All, 243}},
    {ICON_BIG_DGOU, {Sheet::All, 248}},
    {ICON_LI_BAO_FONT, {Sheet::All, 249}},
    {ICON_LISHI_BEST, {Sheet::All, 250}},
    {ICON_LIGHT_GREEN, {Sheet::All, 251}},
    {ICON_LIGHT_YELLOW, {Sheet::All, 252}},
    {ICON_RED_CHA, {Sheet::All, 253}},
    {ICON_FTUE_ARROW, {Sheet::All, 262}},
    {ICON_LIBAO_BG, {Sheet::All, 266}},
    {ICON_LIBAO_1, {Sheet::All, 263}},
    {ICON_LIBAO_2, {Sheet::All, 264}},
    {ICON_LIBAO_3, {Sheet::All, 265}},
    {ICON_LOCK_BIG, {Sheet::All, 267}},
    {ICON_CHAIN, {Sheet::All, 268}},
    {ICON_CLOSE_SOUND_OR_MUSIC, {Sheet::All, 269}},
    {ICON_SETINGBAR_BG, {Sheet::All, 270}},
    {ICON_ITEM_NUM_BG, {Sheet::All, 275}},
    {ICON_HUANGGUAN, {Sheet::All, 277}},
    {ICON_COLLECT, {Sheet::All, 278}},
    {ICON_FREE_BAR_FREE_BG, {Sheet::All, 279}},
    {ICON_FREE_BAR_PROCESSING_BG, {Sheet::All, 280}},
    {ICON_FREE_BAR_PROCESSING, {Sheet::All, 281}},
    {ICON_FREE_BAR_PROCESSING_FG, {Sheet::All, 282}},
    {ICON_EMPTY_STAR, {Sheet::All, 283}},
    {ICON_ITEM_CELL_BAR, {Sheet::All, 284}},
    {ICON_REDLIGHT_BG, {Sheet::All, 273}},
    {ICON_UNLOCK_STAR, {Sheet::All, 285}},
    {ICON_STAR_BG2, {Sheet::All2, 286}},
    {ICON_GLITTER, {Sheet::All, 287}},
    {ICON_FREE_FONT, {Sheet::All, 290}},
    {ICON_CHOUJIANG_TITLE, {Sheet::All, 291}},
    {ICON_CHOUZHONG_BG, {Sheet::All2, 292}},
    {ICON_FIRPAY_LINE, {Sheet::All, 301}},
};

}  // namespace

FacIcon& FacIcon::getInstance() {
    return rt::scoped<FacIcon>();
}

rt::Ptr<rt::Image> FacIcon::getIcon(int id) {
    return ReturnIcon::getIconByIndex(id);
}

rt::Ptr<rt::Image> ReturnIcon::getIconByIndex(int id) {
    // Null when no row has this id; the pointer must be tested before its frame is read.
    const IconRecipe* recipe = findRecipe(kIcons, id);
    // ICON_COIN finds {Sheet::All, 83} and so becomes frame 83 of that sheet. A row whose frame is
    // absent from the atlas does not count as a missing recipe: `named` then receives whatever
    // `frameImage` gave.
    return recipe ? named(frameImage(recipe->frame), "icon", id) : noRecipe("icon", id);
}

}  // namespace toolkit

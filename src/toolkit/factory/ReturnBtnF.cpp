/*
 * Builds buttons and tabs from constant recipes. A getter finds its recipe, turns the frame
 * numbers into state pictures, adds a label where the kind has one, and names the result. Labelled
 * buttons and labelled tabs share stateOf for the pictures and nudgeLabel for the label's place.
 * No state is kept between calls, but inside a getter the label's adjustments run in a fixed
 * order, since later ones build on or replace earlier ones.
 */
#include "toolkit/factory/ReturnBtnF.h"

#include "toolkit/Ui.h"
#include "toolkit/button/BtnTab.h"
#include "toolkit/factory/Recipes.h"
#include "toolkit/slice/NineGridTools.h"

namespace toolkit {
namespace {

struct TwoStates {
    int id;
    Sheet sheet;
    int up;
    int down;
};

// An id may stand in more than one table: BTN_GREEN and BTN_YELLOW are in kLabelled too, and the
// getter that is called decides which row counts. BTN_TOP_ADD_GRAY has frame 6 for both states, so
// its picture does not change when pressed.
constexpr TwoStates kPlain[] = {
    {BTN_SCROLL_BAR, Sheet::All, 56, 57},
    {BTN_CLOSE, Sheet::All, 44, 45},
    {BTN_CLOSE_BLUE, Sheet::All, 4, 5},
    {BTN_ADD, Sheet::All, 23, 24},
    {BTN_SOUN, Sheet::All, 32, 33},
    {BTN_SOUN_EFT, Sheet::All, 36, 37},
    {BTN_HELP, Sheet::All, 40, 41},
    {BTN_EXIT_GAME, Sheet::All, 42, 43},
    {BTN_PROPS_ADD, Sheet::All, 46, 47},
    {BTN_KEY, Sheet::All, 60, 61},
    {BTN_TOP_ADD, Sheet::All, 63, 64},
    {BTN_SETTING, Sheet::All, 72, 73},
    {BTN_CONNECT, Sheet::All, 77, 78},
    {BTN_TOP_ADD_GRAY, Sheet::All, 6, 6},
    {BTN_NOTICE, Sheet::All, 95, 96},
    {BTN_CUSTOM_SERVICE, Sheet::All, 97, 98},
    {BTN_GREEN, Sheet::All2, 201, 202},
    {BTN_CLOSE_RED, Sheet::All, 209, 210},
    {BTN_CLOSE_PLUS, Sheet::All, 220, 221},
    {BTN_RED_LEFT, Sheet::All2, 235, 236},
    {BTN_SETING_INNER, Sheet::All, 30, 31},
    {BTN_YELLOW_LEFT, Sheet::All2, 237, 238},
    {BTN_YELLOW_RIGHT, Sheet::All2, 239, 240},
    {BTN_GREEN_RIGHT, Sheet::All2, 241, 242},
    {BTN_CHEST, Sheet::All, 254, 255},
    {BTN_BAG, Sheet::All, 256, 257},
    {BTN_BOX, Sheet::All, 258, 259},
    {BTN_RED, Sheet::All2, 261, 260},
    {BTN_YELLOW, Sheet::All2, 271, 272},
    {BTN_DISH, Sheet::All2, 288, 289},
    {BTN_CHOUJIANG, Sheet::All, 295, 296},
    {BTN_RED_CROSS, Sheet::All, 297, 298},
    {BTN_FIR_PAY, Sheet::All, 299, 300},
};

struct Labelled {
    int id;
    Sheet sheet;
    int up;
    int down;
    // Width of the left and right ends that are kept when the picture is stretched; unused at
    // width 0.
    int cap;
    std::string_view style;
    rt::Point nudge;  ///< of the label, from the centre
};

constexpr Labelled kLabelled[] = {
    {BTN_BIG_GREEN_NAME, Sheet::All, 16, 17, 40, "GreenBtn", {-3, -1}},
    {BTN_BIG_GREEN_NAME_2, Sheet::All, 18, 19, 40, "GreenBtn", {-3, -1}},
    {BTN_BIG_GREEN_NAME_3, Sheet::All, 2, 3, 40, "GreenBtn", {-3, -1}},
    {BTN_BIG_YELLOW_NAME, Sheet::All, 48, 49, 40, "YwlRedBtn", {-3, 1}},
    {BTN_BLUE, Sheet::All, 28, 29, 21, "YwlRedBtn", {-3, -1}},
    {BTN_SLOT_MACHINE, Sheet::All, 91, 92, 60, "GreenBtn", {-3, 0}},
    {BTN_GREEN, Sheet::All2, 201, 202, 1, "GreenBtn", {0, 0}},
    {BTN_YELLOW, Sheet::All, 271, 272, 58, "Orange", {-3, -1}},
};

// Shares its id and frames with a kLabelled row but has its own cap and text style, so a change to
// one does not reach the other.
constexpr Labelled kTab = {BTN_BIG_GREEN_NAME, Sheet::All, 16, 17, 16, "YwlRedBtn", {-3, -1}};
constexpr int kGreenTabFrames[] = {88, 93, 89};

constexpr double kSlotLabelTop = 10;
constexpr std::string_view kSlotPrice = "2";
constexpr double kSlotPriceScale = 0.8;
constexpr rt::Point kSlotPriceFromTopCenter{-30, 48};

rt::Ptr<rt::Node> stateOf(const Labelled& recipe, int number, int width) {
    const Frame frame{recipe.sheet, number};
    // Width 0 asks for the art at its own width. Otherwise the middle takes what the caps leave:
    // BTN_BIG_GREEN_NAME at 200 keeps 40 on each side and fills 120 between them.
    if (width == 0) return frameImage(frame);
    return NineGridTools::getGrid3BitmapLR(FACValue::require(frame), width, recipe.cap);
}

// Adds to the label's current place, so a second call would shift it again.
void nudgeLabel(LabelledSprite& button, rt::Point by) {
    button.setFontX(button.getFontX() + by.x);
    button.setFontY(button.getFontY() + by.y);
}

/// The slot machine's button has its label at the top and its price below.
void addSlotPrice(CustomButton& button) {
    // Replaces the vertical place that nudgeLabel has set, while the sideways nudge of -3 stays.
    button.setFontY(kSlotLabelTop);
    // On a button 200 wide the price goes to x 100 - 30 = 70 and y 48.
    ui::putCenteredX(&button, ui::scaled(ui::text("GreenNum", kSlotPrice), kSlotPriceScale),
                     button.width() / 2 + kSlotPriceFromTopCenter.x, kSlotPriceFromTopCenter.y);
}

}  // namespace

rt::Ptr<CustomButton> ReturnBtnF::getBtnNoNameNoWH(int id, bool center) {
    const TwoStates* recipe = findRecipe(kPlain, id);
    if (!recipe) return noRecipe("button", id);
    return named(rt::make<CustomButton>(frameImage({recipe->sheet, recipe->up}),
                                        frameImage({recipe->sheet, recipe->down}), nullptr, center),
                 "button", id);
}

rt::Ptr<CustomButton> ReturnBtnF::getSpecBtnBy(int id, std::string_view label, int width, double fontScale) {
    const Labelled* recipe = findRecipe(kLabelled, id);
    if (!recipe) return noRecipe("labelled button", id);
    auto button =
        rt::make<CustomButton>(stateOf(*recipe, recipe->up, width), stateOf(*recipe, recipe->down, width),
                               ui::text(recipe->style, label));
    button->setFontScale(fontScale);
    nudgeLabel(*button, recipe->nudge);
    if (id == BTN_SLOT_MACHINE) addSlotPrice(*button);
    return named(button, "button", id);
}

rt::Ptr<BtnTab> ReturnBtnF::getBtnTab(int id, std::string_view label, int width) {
    if (id != kTab.id) return noRecipe("tab", id);
    auto tab = rt::make<BtnTab>(std::vector{stateOf(kTab, kTab.up, width), stateOf(kTab, kTab.down, width)},
                                ui::text(kTab.style, label));
    nudgeLabel(*tab, kTab.nudge);
    return named(tab, "tab", id);
}

rt::Ptr<BtnTab> ReturnBtnF::getBtnTabNoName(int id) {
    if (id != BTN_GREEN_BG_MC) return noRecipe("tab", id);
    std::vector<rt::Ptr<rt::Node>> states;
    for (const int number : kGreenTabFrames) states.push_back(frameImage({Sheet::All, number}));
    return named(rt::make<BtnTab>(std::move(states)), "tab", id);
}

rt::Ptr<BtnTab> ReturnBtnF::getBtnTabNoNameWH(int id, int width) {
    // Passes an empty label, so it accepts the same single id as getBtnTab and draws the same
    // pictures.
    return getBtnTab(id, {}, width);
}

// The sizes stay unnamed because no id gets far enough to use them; a caller must be ready for
// null.
rt::Ptr<BtnTab> ReturnBtnF::getBtnTabWidAndHigh(int id, int, int) {
    return noRecipe("tall tab", id);
}

rt::Ptr<CustomButton> ReturnBtnF::getBtnNoNameWithHeight(int id, int) {
    return noRecipe("tall button", id);
}

}  // namespace toolkit

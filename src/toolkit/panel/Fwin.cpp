/*
 * Assembles a dialog frame from a table in which the type selects a layout and two background
 * sizes. The constructor stacks the outer background, inner background, ribbon, title and close
 * button in that order, so later parts cover earlier ones. It also stores the centre and the
 * title's height, which lets `setTitle` swap the title later without knowing the type.
 */
#include "toolkit/panel/Fwin.h"

#include "app/MainValue.h"
#include "runtime/core/Log.h"
#include "toolkit/Ui.h"

namespace toolkit {
namespace {

struct Layout {
    int outerId;
    int innerId;
    double innerShift;
    double innerY;
    double ribbonY;
    double titleY;
    std::string_view titleStyle;  ///< empty for the level's number
    bool closable;
};

constexpr Layout kStandard{BG_PANEL_A, BG_PANEL_B, Fwin::kContentShift, 30, 15, 27, "Blue", true};
constexpr Layout kLevel{BG_PANEL_A, BG_PANEL_B, Fwin::kContentShift, 30, 15, 26, {}, true};
constexpr Layout kWide{BG_NINE_BLUE, BG_NINE_YEWLLOW, 0, 14, -10, 4, "Red", false};

struct Size {
    int width;
    int height;
};

struct Shape {
    const Layout& layout;
    Size outer;
    Size inner;
};

constexpr int kOuter = Fwin::WHITE_WIDTH;
constexpr int kInner = 580;
constexpr int kFull = app::MainValue::Game_MAX_Width;

// Indexed by `Fwin::Type`, so the rows must keep the enum's order. `JEWEL_LOST` is 3 and reads the
// fourth row, a wide frame 400 high around an inner background of 235.
constexpr Shape kShapes[Fwin::kTypeCount] = {
    {kLevel, {kOuter, 710}, {kInner, 554}},     // START_PANEL
    {kStandard, {kOuter, 894}, {kInner, 840}},  // BAG_PACK
    {kWide, {kFull, 596}, {kFull, 446}},        // EXIT_PANEL
    {kWide, {kFull, 400}, {kFull, 235}},        // JEWEL_LOST
    {kStandard, {kOuter, 710}, {kInner, 548}},  // ADD_LIFE
    {kLevel, {kOuter, 734}, {kInner, 554}},     // END_PANEL
    {kStandard, {kOuter, 820}, {kInner, 656}},  // SHOW_LIBAO
    {kStandard, {545, 350}, {506, 290}},        // KEFU_UI
    {kStandard, {kOuter, 765}, {kInner, 597}},  // MAPLOCK_UI
    {kStandard, {kOuter, 894}, {kInner, 840}},  // BAG_GEM
    {kStandard, {kOuter, 673}, {kInner, 470}},  // BAG_SHOW_ADS
    {kStandard, {628, 742}, {588, 684}},        // DISH_PANEL
    {kStandard, {kOuter, 898}, {kInner, 800}},  // HELP_PANEL
    {kStandard, {kOuter, 890}, {kInner, 710}},  // DAILY_PANEL
    {kStandard, {kOuter, 674}, {kInner, 506}},  // TISHI_UI
    {kWide, {kFull, 300}, {kFull, 250}},        // FAIL_USE_ITEM
    {kStandard, {628, 580}, {588, 400}},        // FIRSTPAY_PANEL
    {kStandard, {kOuter, 470}, {kInner, 300}},  // TOKEN_PANEL
};

constexpr int kRibbonWidth = 400;
constexpr rt::Point kCloseInset{17, 6};
constexpr double kLevelTitleGap = 5;
constexpr double kLevelNumberRise = 28;

/// "第 N 关", the number larger than the words.
rt::Ptr<rt::Node> levelTitle() {
    auto row = rt::make<rt::Sprite>();
    ui::put(row, ui::text("Blue", "第"));
    // Each piece starts from the row's width so far, so the order of these calls is the reading
    // order. After a first word 40 wide, the number starts at 45.
    ui::put(row, ui::number("Orange", app::mainValue().SELECTED_LEVEL()), row->width() + kLevelTitleGap,
            -kLevelNumberRise);
    ui::put(row, ui::text("Blue", "关"), row->width() + kLevelTitleGap);
    return row;
}

}  // namespace

Fwin::Fwin(int type, std::string_view title) {
    // An unknown type leaves a frame without parts: `getCloseBtn` and `getTitleBg` give null and
    // the centre stays 0.
    if (type < 0 || type >= kTypeCount) {
        rt::reportMissing("picture", fmt::format("dialog frame {}", type));
        return;
    }
    const auto& [layout, outer, inner] = kShapes[type];
    const bool showsLevel = layout.titleStyle.empty();
    // A level frame without a title has its inner background and ribbon moved up to y 0.
    const bool flush = showsLevel && title.empty();
    // For the usual width this is 620 / 2 - 10 = 300. The wide layouts leave their inner
    // background unshifted, but their ribbon and title still use this centre.
    contentCenterX_ = outer.width / 2.0 + kContentShift;
    titleY_ = layout.titleY;

    outer_ = addChild(ui::background(layout.outerId, outer.width, outer.height));
    inner_ = ui::putCenteredX(this, ui::background(layout.innerId, inner.width, inner.height),
                              outer.width / 2.0 + layout.innerShift, flush ? 0 : layout.innerY);
    ribbon_ = ui::putCenteredX(this, ui::background(BG_TITLE_W, kRibbonWidth), contentCenterX_,
                               flush ? 0 : layout.ribbonY);
    // In the level layouts the text is only a switch: if it isn't empty, the level's number
    // appears in its place.
    if (!title.empty()) setTitle(showsLevel ? levelTitle() : ui::text(layout.titleStyle, title));
    if (layout.closable) {
        closeButton_ = addChild(ui::button(BTN_CLOSE_RED));
        closeButton_->setPosition(outer.width - closeButton_->width() - kCloseInset.x, kCloseInset.y);
    }
}

void Fwin::setTitle(const rt::Ptr<rt::Node>& title) {
    if (!title) return;
    // The old title's depth is read before it is removed, so the new one takes the same place in
    // the stack. A first title goes on top; in the constructor that is above the ribbon and still
    // below the close button.
    const int depth = title_ ? getChildIndex(title_.get()) : numChildren();
    removeChild(title_);
    title_ = addChildAt(title, depth);
    // Centred by the node's present width, so a title that changes width afterwards has to be set
    // again. With centre 300, a width of 120 starts at 240.
    title_->setPosition(contentCenterX_ - title_->width() / 2, titleY_);
}

void Fwin::GC() {
    ui::release(ribbon_, title_, outer_, inner_, closeButton_);
}

}  // namespace toolkit

#include "shop/help/HelpUIUtil.h"

#include "foundation/UtilHelp.h"
#include "toolkit/Ui.h"

namespace shop {
namespace {

using namespace toolkit;

/// The middle and the width of what shows of a page.
constexpr double kMiddle = 200;
constexpr int kWidth = 510;

struct Caption {
    int page;
    std::string_view key;
    double top;
};

/// Each caption may wrap at the page's width and is centred, so that any wording stays on the page.
constexpr Caption kCaptions[] = {
    {1, "help11", 0}, {1, "help12", 372}, {2, "help21", 0},   {2, "help22", 250}, {2, "help23", 506},
    {4, "help41", 0}, {4, "help42", 368}, {5, "help51", 0},   {6, "help61", 0},   {7, "help71", 30},
    {8, "help81", 0}, {9, "help91", 0},   {10, "help101", 0},
};

struct Picture {
    int page;
    std::string_view name;
    rt::Point center;
    double scale = 1;
    double degrees = 0;
    bool mirrored = false;
};

// Where a "before" and an "after" stand when they overlap, and their two arrows.
constexpr rt::Point kBefore{100, 256};
constexpr rt::Point kAfter{312, 536};
constexpr rt::Point kLookHere{292, 160};
constexpr rt::Point kThen{128, 456};

/// Back to front, laid out round the pictures: the boards of a pair alike in size, arrows in gaps.
constexpr Picture kPictures[] = {
    {1, "Help11", {kMiddle, 170}},
    {1, "HelpArrow1", {404, 84}},
    {1, "HelpArrow2", {kMiddle, 328}},
    {1, "Help12", {kMiddle, 544}},

    {2, "Help21", {kMiddle, 140}, 0.94},
    {2, "HelpArrow1", {-14, 80}, 0.8, 0, true},
    {2, "Help22", {kMiddle, 392}, 0.94},
    {2, "HelpArrow2", {kMiddle, 392}, 0.8, -90},
    {2, "Help23", {kMiddle, 620}, 0.94},

    {3, "Help31", {kMiddle, 110}},

    {4, "Help41", {kMiddle, 184}, 0.9},
    {4, "HelpArrow3", {390, 96}, 1, 30},
    {4, "HelpArrow2", {388, 310}, 0.9, 40},
    {4, "Help42", {kMiddle, 552}, 0.9},

    {5, "Help51", kBefore, 0.96},
    {5, "Help52", kAfter, 0.9},
    {5, "HelpArrow1", kLookHere, 1, 20},
    {5, "HelpArrow2", kThen, 1, -40},

    {6, "Help61", kBefore, 0.96},
    {6, "Help62", kAfter, 0.9},
    {6, "HelpArrow1", kLookHere, 1, 20},
    {6, "HelpArrow2", kThen, 0.94, -40},

    {7, "Help71", {62, 380}},
    {7, "Help72", {338, 380}},
    {7, "HelpArrow2", {kMiddle, 380}, 0.8, -90},

    {8, "Help81", kBefore, 0.96},
    {8, "Help82", kAfter, 0.9},
    {8, "HelpArrow1", kLookHere, 1, -10},
    {8, "HelpArrow2", kThen, 0.9, -40},

    {9, "Help91", kBefore, 0.96},
    {9, "Help92", kAfter, 0.9},
    {9, "HelpArrow1", kLookHere, 1, 10},
    {9, "HelpArrow2", kThen, 1, -40},

    {10, "Help101", {kBefore.x, 274}, 0.96},
    {10, "Help102", {kAfter.x, 548}, 0.9},
    {10, "HelpArrow1", {kLookHere.x, 180}, 1, 10},
    {10, "HelpArrow2", {kThen.x, 474}, 1, -40},
};

struct Goal {
    int iconId;
    std::string_view key;
    double top;
};

constexpr int kGoalsPage = 3;
/// Low enough that the rows stand clear below the tall picture of the goals.
constexpr Goal kGoals[] = {
    {ICON_HUANGGUAN, "help31", 270}, {ICON_COLLECT, "help32", 400}, {ICON_STAR_SMALLB, "help33", 530}};
constexpr int kGoalWidth = 445;
// Centred on the band's line, as the icons differ in size; the tick keeps inside the rounded end.
constexpr double kGoalIconX = 46;
constexpr double kGoalTextX = 84;
constexpr double kGoalTickX = kGoalWidth - 44;

void addPicture(rt::Sprite& page, const Picture& part) {
    const auto picture = ui::put(&page, ui::picture(part.name), part.center.x, part.center.y);
    if (!picture) return;
    picture->centerPivot();
    picture->setScale(part.scale);
    if (part.mirrored) picture->setScaleX(-part.scale);
    picture->setRotation(foundation::UtilHelp::deg2rad(part.degrees));
}

}  // namespace

rt::Ptr<rt::Sprite> HelpUIUtil::getPage(int page) {
    if (page < 1 || page > kPageCount) return nullptr;
    auto sheet = rt::make<rt::Sprite>();
    for (const Picture& picture : kPictures) {
        if (picture.page == page) addPicture(*sheet, picture);
    }
    for (const auto& [onPage, key, top] : kCaptions) {
        if (onPage == page)
            ui::putCenteredX(sheet, ui::text("SysYellow", ui::tr(key), kWidth, "C"), kMiddle, top);
    }
    if (page == kGoalsPage) {
        for (const auto& [icon, key, top] : kGoals)
            ui::putCenteredX(sheet, getPage3Cell(icon, key), kMiddle, top);
    }
    return sheet;
}

rt::Ptr<rt::Sprite> HelpUIUtil::getPage3Cell(int iconId, std::string_view textKey) {
    auto row = rt::make<rt::Sprite>();
    const double middle = row->addChild(ui::background(BG_WHITE_W, kGoalWidth))->height() / 2;
    ui::putCentered(row, ui::icon(iconId), kGoalIconX, middle);
    const auto text = ui::text("SysGreen", ui::tr(textKey));
    ui::put(row, text, kGoalTextX, middle - ui::heightOf(text) / 2);
    ui::putCentered(row, ui::icon(ICON_BIG_DGOU), kGoalTickX, middle);
    return row;
}

}  // namespace shop

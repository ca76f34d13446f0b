/*
 * Builds the toolkit's backgrounds, icons, bitmaps, buttons and tabs by id or name and checks that
 * each has art, the right size and the right frame. The `ui::` helpers and the engine's two
 * factories make the nodes, while `FACValue` supplies the atlas frames that the expectations are
 * compared with. Loops over id ranges skip ids listed as unused or other, because asking for
 * something without a recipe is reported, and an unannounced report fails the test. The last test
 * provokes such reports on purpose.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/Harness.h"
#include "toolkit/Ui.h"
#include "toolkit/button/BtnTab.h"
#include "toolkit/factory/FACValue.h"
#include "toolkit/factory/UIEngine.h"

namespace toolkit {
namespace {

/// A frame that the atlases lack is reported, which fails these tests.
class FactoryTest : public testing::Test {
protected:
    // Being non-null is not enough: a node without any extent counts as not shown.
    static bool shows(const rt::Ptr<rt::Node>& node) { return node && !node->bounds().empty(); }

    // Takes the first image found below the node, so the node must contain at least one. For a
    // button this is the face, and comparing regions tells which frame is on show.
    rt::Rect regionShownBy(const rt::Ptr<rt::Node>& node) {
        return harness.findAll<rt::Image>(node.get()).front()->texture()->region();
    }

    support::Harness harness;
    // Both references are bound after the harness is built, since members are initialised in order
    // of declaration.
    IFacGrid& grid = *UIEngine::installed().getFacGrid();
    IFacBtn& buttons = *UIEngine::installed().getFacBtn();
};

TEST_F(FactoryTest, EveryBackgroundBuildsWithAllItsSlices) {
    const std::set<int> unused{16, 18, 20, 21};
    for (int id = BG_SCROLL_BAR_BACK_H; id <= BG_TOKEN_CODE; ++id) {
        if (unused.contains(id)) continue;
        SCOPED_TRACE(id);
        const auto background = ui::background(id, 400, 300);
        // A missing background ends the whole test here, as the lines below dereference it.
        ASSERT_TRUE(shows(background));

        // Art that is no larger than its insets would leave a hole where the stretched pieces belong.
        double area = 0;
        for (const rt::Image* piece : harness.findAll<rt::Image>(background.get()))
            area += piece->width() * piece->height();
        // A background with a head is not one filled rectangle. In BG_FREESTYLE_TWO, for instance,
        // the panel starts 55 pixels below the top, so the summed area of the pieces need not
        // match the bounding box.
        const bool hasHead =
            (id >= BG_V_ONE && id <= BG_H_ONE) || id == BG_FREESTYLE_ONE || id == BG_FREESTYLE_TWO;
        if (!hasHead) {
            // Pieces that tile the background without gap or overlap add up to exactly its
            // bounding box, for example 400 * 300 = 120000.
            EXPECT_DOUBLE_EQ(area, background->width() * background->height());
        }
    }
}

TEST_F(FactoryTest, EveryIconAndNamedBitmapBuilds) {
    const std::set<int> unused{23, 24, 25, 26, 59};
    for (int id = ICON_GREEN_TICK; id <= ICON_FIRPAY_LINE; ++id) {
        // The unused ids are tested first, so the short circuit keeps `ui::icon` from being called
        // for them and from reporting them.
        EXPECT_TRUE(unused.contains(id) || shows(ui::icon(id))) << id;
    }
    for (const int goodsId : {139, 138, 135, 130, 129, 1024, 14, 15})
        EXPECT_TRUE(shows(ui::goodsPicture(goodsId)));
    for (const char* name : {"libao1", "libao2", "libao3", "AddLife", "FailUseItemPanel", "gems_1", "gems_2",
                             "gems_3", "gems_4", "BMP_FTUE_BG"}) {
        EXPECT_TRUE(shows(ui::bitmap(name))) << name;
    }
    // Two requests for one bitmap give two texture objects, unlike atlas frames, which share a
    // source.
    EXPECT_NE(ui::bitmap("libao1")->texture(), ui::bitmap("libao1")->texture());
}

TEST_F(FactoryTest, AtlasesAreBuiltOnceAndOutliveTheFramesTheyHandOut) {
    const auto heart = ui::icon(ICON_LIFE_TOP);
    // Initialising again must keep the sheets: the icon made afterwards has the same source object
    // as the one made before.
    FACValue::INIT();
    EXPECT_EQ(&ui::icon(ICON_LIFE_TOP)->texture()->source(), &heart->texture()->source());

    // A screen that disposes the textures of what it takes off leaves the frame drawable.
    const rt::Bitmap empty = harness.screenshot();
    rt::stage().addChild(heart);
    const rt::Bitmap before = harness.screenshot();
    heart->removeFromParent(true);
    // Disposing this frame must not take the shared sheet with it, as the next icon is drawn from
    // the same source.
    heart->texture()->dispose();
    rt::stage().addChild(ui::icon(ICON_LIFE_TOP));
    const rt::Point middle = heart->bounds().center();
    const auto at = [&](const rt::Bitmap& shot) { return shot.pixel(int(middle.x), int(middle.y)); };
    EXPECT_EQ(at(harness.screenshot()), at(before));
    EXPECT_NE(at(before), at(empty));

    // The same index can exist in one sheet and be absent from the other, so a frame number means
    // nothing without its sheet.
    EXPECT_TRUE(FACValue::getUITextureFrame(7));
    EXPECT_FALSE(FACValue::getUI2TextureFrame(7));
    const auto sheetOf = [](std::string_view style) {
        return &FACValue::getFontTextureFrame(style)->source();
    };
    // Two font styles may share one sheet, and a system style such as SysWhite has none.
    EXPECT_EQ(sheetOf("PageNum"), sheetOf("AntPoint"));
    EXPECT_NE(sheetOf("PageNum"), sheetOf("Blue"));
    EXPECT_FALSE(FACValue::getFontTextureFrame("SysWhite"));
}

TEST_F(FactoryTest, EveryButtonBuildsAndKeepsItsSizeWhilePressed) {
    // These ids are built with a label and a width of 300; the remaining ones in the range are
    // built from the id alone.
    const std::set<int> labelled{4, 5, 6, 7, 9, 21};
    const std::set<int> other{10, 13, 14, 18, 22, 25};
    for (int id = BTN_SCROLL_BAR; id <= BTN_FIR_PAY; ++id) {
        if (other.contains(id)) continue;
        SCOPED_TRACE(id);
        const auto button =
            rt::stage().addChild(labelled.contains(id) ? ui::button(id, "1", 300) : ui::button(id));
        ASSERT_TRUE(shows(button));
        const rt::Rect bounds = button->bounds();
        const rt::Rect up = regionShownBy(button);
        harness.press(bounds.center());
        EXPECT_EQ(button->bounds(), bounds);
        // Pressing must swap the frame, except for BTN_TOP_ADD_GRAY, whose frame must stay.
        // Comparing the two booleans covers both directions.
        EXPECT_EQ(regionShownBy(button) == up, id == BTN_TOP_ADD_GRAY);
        harness.release(bounds.center());
        // Taken off so that the next button is pressed on an otherwise empty stage.
        button->removeFromParent();
    }
    EXPECT_EQ(regionShownBy(ui::button(BTN_RED)), FACValue::getUI2TextureFrame(261)->region());
    // The yellow button's two recipes look in different sheets.
    EXPECT_EQ(regionShownBy(ui::button(BTN_YELLOW)), FACValue::getUI2TextureFrame(271)->region());
    // Giving a label is what switches the recipe: both use index 271, but in different sheets.
    EXPECT_EQ(regionShownBy(ui::button(BTN_YELLOW, "1")), FACValue::getUITextureFrame(271)->region());
    EXPECT_TRUE(shows(ui::button(BTN_YELLOW, "1", 200)));
}

TEST_F(FactoryTest, SizesAreTheCallersOrTheRecipes) {
    // The three recipes differ in which arguments they heed. This one takes the width of 180 and
    // gets its height from frame 65 instead of the 85 passed; the next takes the height of 200 but
    // is 768 wide whatever is asked; the third has a fixed size.
    EXPECT_EQ(grid.getThreeGridLMR(BG_TOP_CELL_W, 180, 85)->bounds(),
              (rt::Rect{0, 0, 180, FACValue::getUITextureFrame(65)->height()}));
    EXPECT_EQ(grid.getThreeTMU(BG_OUT_OF_MOVE, 10, 200)->bounds(), (rt::Rect{0, 0, 768, 200}));
    EXPECT_EQ(grid.getBmp(BG_FIRST_PAY)->bounds(), (rt::Rect{0, 0, 522, 167}));

    // What frame 3 has beyond 155 pixels of its height. Deriving it from the frame keeps the sums
    // below right if the art changes its height.
    const double bottom = FACValue::getOtherTextureFrame(3)->height() - 155;
    EXPECT_EQ(grid.getBmp(BG_FTUE)->height(), 45 + 155 + 30 + bottom);
    const auto window =
        std::dynamic_pointer_cast<rt::Sprite>(grid.getNineGridBmp(BG_FREESTYLE_TWO, 586, 150));
    // The 150 is the caller's height; the other terms are added by the recipe. The panel is
    // therefore taller than asked for and starts at 55.
    EXPECT_EQ(window->getChildAt(0)->bounds(), (rt::Rect{0, 55, 586, 45 + 150 + 30 + 30 + bottom}));
    // The head and the panel are both drawn symmetric.
    EXPECT_EQ(window->getChildAt(1)->bounds().center().x, 586 / 2);
}

TEST_F(FactoryTest, LabelsAreScaledCentredAndNudged) {
    const auto green = ui::button(BTN_GREEN, "确 定", 260, 0.8);
    const rt::Node* label = harness.find("确 定", green.get());
    EXPECT_EQ(green->width(), 260);
    EXPECT_EQ(label->scaleX(), 0.8);
    // Centred in the asked width: 260 / 2 = 130, with the label's scale taken into account.
    EXPECT_DOUBLE_EQ(label->bounds().center().x, 130);

    const auto big = ui::button(BTN_BIG_GREEN_NAME, "确 定", 260);
    // This recipe moves its label 3 pixels left of the centre, 130 - 3 = 127.
    EXPECT_DOUBLE_EQ(harness.find("确 定", big.get())->bounds().center().x, 127);
}

TEST_F(FactoryTest, ATabShowsOneStateUnderItsLabel) {
    const auto tab = buttons.getTabBtn(BTN_BIG_GREEN_NAME, "第1关");
    tab->showState(2);
    // A state beyond the last one is ignored, so state 2 stays on show.
    tab->showState(3);
    EXPECT_EQ(tab->currentState(), 2);
    // One state and the label. The states that are not shown are not children.
    EXPECT_EQ(tab->numChildren(), 2);
    EXPECT_EQ(regionShownBy(tab), FACValue::getUITextureFrame(17)->region());
    EXPECT_EQ(buttons.getBtnTabNoName(BTN_GREEN_BG_MC)->stateCount(), 3);
}

TEST_F(FactoryTest, WhatHasNoRecipeIsReportedAndLeftOut) {
    const std::pair<const char*, std::function<rt::Ptr<rt::Node>()>> cases[] = {
        {"background 16", [] { return ui::background(16); }},
        {"background 7", [&] { return grid.getBmp(BG_GOODS_WH); }},
        {"button 18", [] { return ui::button(BTN_IOS_SWITCH_MC); }},
        {"labelled button 30", [] { return ui::button(BTN_CLOSE_RED, "1"); }},
        {"icon 59", [] { return ui::icon(59); }},
        {"gems_", [] { return ui::bitmap("gems_"); }},
        {"bigStar", [] { return ui::bitmap("bigStar"); }},
    };
    const auto parent = rt::make<rt::Sprite>();
    for (const auto& [name, make] : cases) {
        // Has to come before `make()`, since a report that was not announced fails the test.
        harness.expectMissing(name);
        // The null from `make()` passes through every helper in this chain, and through `onTap`
        // and `release` below. Callers can thus build a screen without checking each piece.
        auto node = ui::putOn(parent, ui::fitted(ui::scaled(make(), 2), 10), parent);
        ui::onTap(node, nullptr, [] {});
        EXPECT_FALSE(node) << name;
        EXPECT_TRUE(harness.logged(name)) << name;
        ui::release(node);
    }
    EXPECT_EQ(parent->numChildren(), 0);
}

}  // namespace
}  // namespace toolkit

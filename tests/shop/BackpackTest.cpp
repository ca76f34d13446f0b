/*
 * Drives the backpack panel from the map, with a save prepared with goods and gift packs. BagGame
 * writes both into the save before the game starts and wraps the gestures, each with a wait for
 * its animation, because slots are read from the page resting at x 0. The tests then compare what
 * the slots show with what the player owns after using goods or opening packs.
 */
#include "shop/ShopTest.h"
#include "shop/bag/BagPackPanel.h"
#include "shop/bag/PageCell.h"

namespace shop {
namespace {

using namespace data::GoodsId;

struct BagGame : support::GameHarness {
    BagGame(std::map<int, int> items, std::vector<data::GiftOffer> packs)
        : GameHarness({.items = std::move(items), .edit = [packs](data::PlayerRecord& record) {
                           // Packs are stored under their own id, so two with the same id would
                           // not both be kept. The lambda holds its own copy of the list.
                           for (const auto& pack : packs) record.localData.libaodata.put(pack.id, pack);
                       }}) {
        toMap();
    }

    void open() { tapAndWait(*this, "button 38"); }

    /// The slots of the page in view.
    std::vector<BagCell*> slots() const {
        for (PageCell* page : findAll<PageCell>()) {
            // While no page rests at 0 the result is empty, and tapSlot's at() would then throw.
            if (page->x() == 0) return findAll<BagCell>(page);
        }
        return {};
    }

    int filledSlots() const {
        return static_cast<int>(
            std::ranges::count_if(slots(), [](BagCell* slot) { return !!slot->getGoods(); }));
    }

    void tapSlot(int index) {
        tap(slots().at(index));
        advance(0.7);
    }

    // A negative distance drags to the left and brings up the next page.
    void swipe(double by) {
        drag({320, 400}, {320 + by, 400});
        advance(0.5);
    }
};

BagPackPanel& bag() {
    return BagPackPanel::getInstance();
}

TEST(BackpackTest, ThirteenEntriesTakeThreePagesAndPagingOutlastsTheDetailWindow) {
    std::vector<data::GiftOffer> packs;
    for (int id = 1; id <= 6; ++id)
        packs.push_back({.id = id, .grade = 2, .goods = {{kHammer, id}, {kLifeItem, 1}}});
    // Seven goods and six packs make 13 entries; at six a page that is 6, 6 and 1.
    BagGame game(
        {{kHammer, 1}, {kBomb, 1}, {kWand, 1}, {kTorch, 1}, {kSpider, 1}, {kCube, 1}, {kLifeItem, 1}}, packs);
    game.open();
    ASSERT_EQ(bag().pageCount(), 3);
    EXPECT_FALSE(game.find(kLeftArrow, &bag()));

    game.tapSlot(0);
    tapAndWait(game, "确  定");
    game.swipe(-80);
    EXPECT_EQ(bag().page(), 2);
    EXPECT_EQ(panels().topPanel(), &bag()) << "a swipe is no tap";
    tapAndWait(game, kRightArrow);
    EXPECT_EQ(game.filledSlots(), 1);
    EXPECT_FALSE(game.find(kRightArrow, &bag()));
    // An empty slot must not open a detail window.
    game.tapSlot(1);
    EXPECT_EQ(panels().topPanel(), &bag());

    game.tapSlot(0);
    EXPECT_TRUE(game.find("libao2"));
    tapAndWait(game, "开  启");
    // The last entry is pack 6: 1 hammer owned plus 6 makes 7. The 12 entries left fill two pages,
    // so the view falls back to page 2.
    EXPECT_EQ(owned(kHammer), 7);
    EXPECT_EQ(owned(kLifeItem), 2);
    EXPECT_EQ(bag().page(), 2) << "the third page has gone";

    game.tapSlot(1);
    tapAndWait(game, "开  启");
    EXPECT_EQ(bag().page(), 2);
    // Pack 1 has gone too, leaving 11 entries, 5 of them on this page. Its single hammer brings
    // the total to 8, checked after the restart.
    EXPECT_EQ(game.filledSlots(), 5);
    game.swipe(80);
    EXPECT_EQ(game.slots().at(0)->getItemId(), kHammer);

    game.restartToMap();
    EXPECT_EQ(data::user().getBagPack().size(), 4u);
    EXPECT_EQ(owned(kHammer), 8);
}

TEST(BackpackTest, LifeGoodsUseThemselvesUp) {
    // A life item adds 3 and may pass 10, as 9 becomes 12. A refill raises 2 to 10, but at 10 it
    // changes nothing and is not used up.
    const struct {
        int goods, lives, livesAfter, left;
    } cases[] = {{kLifeItem, 9, 12, 0}, {kLifeRefill, 2, 10, 0}, {kLifeRefill, 10, 10, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "goods " << each.goods << " at " << each.lives);
        BagGame game({{each.goods, 1}}, {});
        data::user().setCurrentLife(each.lives);
        game.open();
        game.tapSlot(0);
        tapAndWait(game, "使  用");
        EXPECT_EQ(lives(), each.livesAfter);
        EXPECT_EQ(owned(each.goods), each.left);
        EXPECT_EQ(owned(kLifeItem), 0);
        EXPECT_EQ(game.filledSlots(), each.left);
    }
}

TEST(BackpackTest, WhatHasNoRecordOrPictureIsLeftOut) {
    BagGame game({{kMoves, 2}, {999, 1}}, {{.id = 1, .grade = 9, .goods = {{999, 1}, {kBomb, 2}}}});
    for (const char* picture : {"daoju17", "daoju999", "libao9"}) game.expectMissing(picture);
    game.open();
    // Of the three entries only the moves and the pack take a slot; goods 999 gets none.
    EXPECT_EQ(game.filledSlots(), 2);
    EXPECT_FALSE(game.find(kRightArrow, &bag()));
    game.tapSlot(0);
    EXPECT_EQ(panels().topPanel(), &bag()) << "extra moves have no detail";
    game.tapSlot(1);
    tapAndWait(game, "开  启");
    EXPECT_EQ(owned(kBomb), 2);
    // One tap on close must leave no panel, so the pack's detail window has to be gone already.
    tapAndWait(game, kClose);
    EXPECT_FALSE(panels().topPanel());
}

}  // namespace
}  // namespace shop

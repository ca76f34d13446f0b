/*
 * Checks the data tables filled from the shipped XML file, and what happens when a downloaded copy
 * in the storage folder is there to replace it. Tests of the download edit the shipped text, write
 * it to storage and start the game again, then ask which copy supplied the shop. A copy with
 * damaged rows has to be dropped as a whole and named in the log, while a lacking text or an
 * unusable recovery interval is made good on its own. The tables are reached through static calls
 * and shared instances, so a load must come before the lookups.
 */
#include <pugixml.hpp>
#include <set>

#include "app/Language.h"
#include "app/MainValue.h"
#include "data/PlayerFixture.h"
#include "data/levels/MapData.h"
#include "data/tables/BlockKit.h"
#include "data/tables/BtnCost.h"
#include "data/tables/FirPayData.h"
#include "data/tables/GoodData.h"
#include "data/tables/LotteryKit.h"
#include "data/tables/Notice.h"
#include "data/tables/ShopKit.h"
#include "data/tables/SuperItemKit.h"
#include "foundation/FileUtil.h"

namespace data {
namespace {

using namespace testing;

// The path is relative to the application folder. A downloaded copy lies directly in the storage
// folder under the bare file name, without res/xml.
constexpr const char* kInfoFile = "res/xml/infos_enUS.xml";

class TablesTest : public PlayerFixture {
protected:
    /// Starts again with a downloaded copy that sells pack 5 at 777 gems and has `from` replaced by `to`.
    void loadDownload(const std::string& from, const std::string& to) {
        std::string text = rt::readFile(rt::applicationPath(kInfoFile)).value();
        // The pack 5 marker is put in first, so `from` is searched in text that already holds 777
        // and must not itself contain the replaced count.
        for (const auto& [old, replacement] :
             {std::pair<std::string, std::string>{R"(count="2")", R"(count="777")"}, {from, to}}) {
            // A pattern that has vanished from the shipped file fails here instead of leaving the
            // copy undamaged. The assertion leaves only this helper; the calling test goes on.
            ASSERT_THAT(text, HasSubstr(old));
            // The search resumes behind the inserted text. A replacement may contain its own
            // pattern, as the one that ends in the closing infos tag does, and searching from the
            // same place would then never end.
            for (auto at = text.find(old); at != text.npos; at = text.find(old, at + replacement.size())) {
                text.replace(at, old.size(), replacement);
            }
        }
        support::writeFile(rt::storagePath("infos_enUS.xml"), text);
        // Emptied just before the restart, so that a logged line found afterwards belongs to this
        // load and not to the previous damage in a loop.
        harness.log().clear();
        killAndLoad();
    }

    static bool downloadIsUsed() { return ShopKit::getShopById(5)->Count() == 777; }
};

TEST_F(TablesTest, TheShippedFileFillsEveryTable) {
    ASSERT_TRUE(BlockKit::getBlockData(40));
    EXPECT_EQ(BlockKit::getBlockData(40)->cash, 16);
    EXPECT_EQ(BlockKit::getBlockData(40)->starcount, 99);
    // A level without a block row gives null, whereas getBlockIDByLevel moves on to a later block:
    // 41 gives 60, and 999, beyond them all, gives 320.
    EXPECT_FALSE(BlockKit::getBlockData(41));
    EXPECT_EQ(BlockKit::getBlockIDByLevel(41), 60);
    EXPECT_EQ(BlockKit::getBlockIDByLevel(999), 320);
    EXPECT_EQ(BtnCost::getCost(BtnCost::GOUMAI_BUSHU), 3);
    EXPECT_EQ(BtnCost::getNum(BtnCost::GOUMAI_BUSHU), 5);
    // An unknown button gets a price that cannot be paid, not zero, which would make it free.
    EXPECT_EQ(BtnCost::getCost(99), BtnCost::kUnaffordable);
    EXPECT_EQ(GoodData::getGood(135)->cashin, 6);
    EXPECT_EQ(GoodData::getGood(135)->unlocklv, 18);
    EXPECT_FALSE(GoodData::getGood(-1));
    EXPECT_EQ(FirPayData::getShouChongData().goods,
              (std::vector<GoodsCount>{{15, 9}, {139, 2}, {129, 1}, {135, 1}}));
    EXPECT_EQ(FirPayData::getChangWanData().old, "40");
    EXPECT_THAT(ShopKit::getShopHasmap().keys(), ElementsAre(5, 6, 7, 8, 9, 10));
    EXPECT_THAT(Notice::getInstanse().getAnnouncement(), HasSubstr("--官方"));
    EXPECT_EQ(app::mainValue().TIMER_LIFE, 1500);
    EXPECT_EQ(app::Language::getNumber("Lottery"), 40);
}

TEST_F(TablesTest, GiftPacksAreBargainsOfUnlockedGoodsInEveryRegion) {
    std::set<int> regions, grades;
    for (const GiftOffer& pack : GiftKit::getXML().values()) {
        SCOPED_TRACE(pack.id);
        // The region is derived from the level of the pack. The set keeps distinct regions, so the
        // 16 expected below means that sixteen regions have at least one pack.
        regions.insert(MapData::getMapIdByLevel(pack.lv));
        grades.insert(pack.grade);
        int worth = 0;
        for (const auto& [id, num] : pack.goods) {
            const Goods* goods = GoodData::getGood(id);
            ASSERT_TRUE(goods);
            EXPECT_TRUE(goods->type == GoodsType::Booster || id == GoodsId::kLifeItem);
            EXPECT_LE(goods->unlocklv, pack.lv);
            worth += goods->cash * num;
        }
        EXPECT_EQ(pack.value, worth);
        // The price may be one gem off three quarters of the worth, which leaves room for
        // rounding: goods worth 40 may cost 29 to 31.
        EXPECT_NEAR(pack.cost, 0.75 * worth, 1);
        EXPECT_LE(pack.goods.size(), 3u) << "an offer row has room for three";
    }
    EXPECT_EQ(regions.size(), 16u);
    EXPECT_THAT(grades, ElementsAre(1, 2, 3));
}

TEST_F(TablesTest, NoShippedTextKeyIsGivenTwice) {
    const auto document = foundation::FileUtil::readXML(kInfoFile);
    std::set<std::string> keys;
    for (const pugi::xml_node row : document->child("infos").child("multilingual")) {
        // The second member of the result is false when the key was already in the set, which is
        // how a repeated key shows.
        EXPECT_TRUE(keys.insert(row.attribute("key").value()).second) << row.attribute("key").value();
    }
    // A missing section yields an empty loop that would pass unnoticed; finding a known key proves
    // that rows were read.
    EXPECT_TRUE(keys.contains("strength"));
}

TEST_F(TablesTest, BonusRatesAboveOneAddGems) {
    const auto gems = [](int id) {
        return ShopKit::getShopById(id)->gemsAt(ShopKit::getNormalPayRateById(std::to_string(id)));
    };
    EXPECT_EQ(gems(6), 12);
    ShopKit::setPayRate(1, {{"6", 1.5}, {"7", 0.5}});
    // The rate does not multiply the whole amount: 12 gems at 1.5 would be 18, but 17 are
    // expected.
    EXPECT_EQ(gems(6), 17);
    // Pack 7 was given 0.5, yet its rate reads as 1, so a rate below one cannot shrink a pack.
    EXPECT_EQ(ShopKit::getNormalPayRateById("7"), 1);
    EXPECT_TRUE(ShopKit::hasHuoDong());
    ShopKit::resetRate();
    EXPECT_EQ(gems(6), 12);
}

TEST_F(TablesTest, ADownloadedCopyWinsAndItsLaterSectionsAndRowsCount) {
    loadDownload(
        "</infos>",
        R"(<block><b region="1" level="20" cash="1" starcount="9"/><b region="1" level="20" cash="2" starcount="9"/></block></infos>)");
    EXPECT_TRUE(downloadIsUsed());
    EXPECT_EQ(BlockKit::getBlockKitLenght(), 1);
    EXPECT_EQ(BlockKit::getBlockData(20)->cash, 2);
}

TEST_F(TablesTest, AnUnusableDownloadGivesWayToTheShippedCopy) {
    // Patterns such as the one for giftData omit the leading bracket, so that they rename the
    // opening and the closing tag alike. The XML stays well formed and just the section is
    // missing.
    const std::pair<const char*, const char*> damages[] = {
        {"</infos>", ""},
        {"giftData>", "gifts>"},
        {"multilingual>", "texts>"},
        {R"(id="5" cost="2")", R"(id="6" cost="2")"},
        {R"(id="2" cost="5")", R"(id="2" cost="five")"},
        {R"( cash="16")", ""},
        {R"( starcount="99")", ""},
        {R"( count="58")", R"( count="-58")"},
        {R"( num="20")", ""},
    };
    for (const auto& [from, to] : damages) {
        loadDownload(from, to);
        // Pack 5 not being at 777 shows that even the sound parts of the damaged copy were
        // discarded.
        EXPECT_FALSE(downloadIsUsed()) << from;
        EXPECT_TRUE(harness.logged("infos_enUS.xml")) << from;
    }
}

TEST_F(TablesTest, ADownloadWithABadNumberInAnyRowThatATableReadsGivesWayToTheShippedCopy) {
    const std::pair<const char*, const char*> damages[] = {
        {R"(<cell id="139" num="1"/>)", R"(<cell id="139" num="-5"/>)"},
        {R"(<cell id="15" num="1"/>)", R"(<cell id="potion" num="1"/>)"},
        {R"(<cell id="15" num="1"/>)", R"(<cell num="1"/>)"},
        {R"( extra="1")", R"( extra="-1")"},
        {R"(<item id="6" count="11")", R"(<item id="six" count="11")"},
        {R"(grade="2")", R"(grade="-2")"},
        {R"(cash="6" lv="18")", R"(cash="6" lv="-18")"},
        {R"(type="2")", R"(type="x")"},
        {R"(region="2" level="40")", R"(region="2" level="forty")"},
        {R"(<block region="1")", R"(<block region="-1")"},
        {R"(cost="5" num="1")", R"(cost="5" num="-1")"},
        {R"(<item id="15" num="9"/>)", R"(<item id="-15" num="9"/>)"},
    };
    for (const auto& [from, to] : damages) {
        loadDownload(from, to);
        EXPECT_FALSE(downloadIsUsed()) << to;
        EXPECT_TRUE(harness.logged("infos_enUS.xml")) << to;
        for (const GiftOffer& pack : GiftKit::getXML().values()) {
            // Looks for rows left behind by a load that was given up halfway. An id above zero
            // also rules out a missing or worded id that was read as 0.
            for (const auto& [id, num] : pack.goods) EXPECT_TRUE(id > 0 && num >= 0) << to;
        }
    }
}

TEST_F(TablesTest, ATextThatADownloadLacksKeepsItsShippedWording) {
    // The download loses one key and gains another. Texts are merged over the shipped ones, so
    // both keys must be found afterwards.
    loadDownload(R"(<item key="button_back" value="返回"/>)", R"(<item key="button_onward" value="出发"/>)");
    EXPECT_TRUE(downloadIsUsed());
    EXPECT_EQ(app::Language::getLanguage("button_back"), "返回");
    EXPECT_EQ(app::Language::getLanguage("button_onward"), "出发");
}

TEST_F(TablesTest, ARecoveryIntervalThatIsNotPositiveCountsAs1500) {
    for (const auto& [text, seconds] : {std::pair{"600", 600}, {"0", 1500}, {"-5", 1500}, {"soon", 1500}}) {
        loadDownload(R"("strength" value="1500")", fmt::format(R"("strength" value="{}")", text));
        // Unlike the damages above, a bad interval does not cost the download its place; the value
        // alone falls back to 1500.
        EXPECT_TRUE(downloadIsUsed());
        EXPECT_EQ(app::mainValue().TIMER_LIFE, seconds) << text;
    }
}

TEST_F(TablesTest, AHugePackDoesNotOverflow) {
    loadDownload(R"(count="58")", R"(count="2147483647")");
    // Twice 2147483647 does not fit an int, so the result has to stop at the largest value instead
    // of wrapping to a negative one.
    EXPECT_EQ(ShopKit::getShopById(10)->gemsAt(2), 2147483647);
}

TEST_F(TablesTest, AServerRecordFillsGoodsWhetherItsNumbersAreTextsOrNot) {
    Goods goods;
    // Texts and numbers are mixed on purpose, as both "139" and 5 must arrive as integers. The
    // record names a coin price and no cash, which decides the money type.
    goods.adapt({{"id", "139"}, {"type", 1}, {"count", "4"}, {"lv", 5}, {"coin", 30}, {"tipsout", "提示"}});
    EXPECT_EQ(std::tie(goods.id, goods.type, goods.sentOut, goods.unlocklv, goods.tipsOut),
              std::tuple(139, GoodsType::Booster, 4, 5, "提示"));
    EXPECT_EQ(goods.getMoneyType(), Goods::COIN);
}

TEST_F(TablesTest, TheLotteryIsAllowedAgainADayAfterItWasUsed) {
    EXPECT_TRUE(LotteryKit::getInstance().getLotteryAllow());
    LotteryKit::getInstance().setLotteryTime();
    // One second short of a day, which is 86400 seconds. The restart shows that the time of use is
    // read back from the save, and the single second added later reaches the limit exactly.
    harness.shiftWallClock(86'399);
    killAndLoad();
    EXPECT_FALSE(LotteryKit::getInstance().getLotteryAllow());
    harness.shiftWallClock(1);
    EXPECT_TRUE(LotteryKit::getInstance().getLotteryAllow());
}

TEST_F(TablesTest, AMissingShippedFileIsNamedInTheError) {
    // With the application folder pointing nowhere and no download in storage, there is no copy
    // left to fall back on, so loading has to throw.
    rt::service<rt::Folders>().application /= "nowhere";
    EXPECT_THAT([] { DataManager::getInstance().setXmlData(); },
                ThrowsMessage<foundation::DataFileError>(HasSubstr(kInfoFile)));
}

TEST_F(TablesTest, ALevelKeepsItsFirstSuperItemListUntilItIsCleared) {
    using Items = std::vector<treasure::SuperItem>;
    SuperItemKit::setSingleData(3, Items{{129, 7000}});
    SuperItemKit::setSingleData(3, Items{{139, 100}});
    EXPECT_THAT(SuperItemKit::getSuperItemByLevel(3), Pointee(ElementsAre(129)));
    // An empty optional clears the level. Without it the second list would be ignored, as the
    // first expectation shows.
    SuperItemKit::setSingleData(3, std::nullopt);
    SuperItemKit::setSingleData(3, Items{{139, 100}});
    EXPECT_THAT(SuperItemKit::getSuperItemByLevel(3), Pointee(ElementsAre(139)));
}

TEST_F(TablesTest, NoticesComeFromTheServerAndFromTheOfflineFile) {
    Notice& notices = Notice::getInstanse();
    // Before any data has arrived there is no list at all, which callers can tell from an empty
    // one.
    EXPECT_FALSE(notices.getNoticeList());
    notices.explainData(
        rt::Json::parse(R"({"4": {"title": "活动", "desc": "内容", "end": "明天"}, "5": 7})"));
    EXPECT_THAT(notices.getNoticeList(),
                Optional(ElementsAre(AllOf(Field(&NoticeData::id, 4), Field(&NoticeData::end, "明天")))));
    notices.explainDataXml(*foundation::FileUtil::readXML("res/xml/notice.xml"));
    EXPECT_THAT(notices.getNoticeNoWeb(),
                Optional(ElementsAre(Field(&NoWebNoticeData::desc, Not(IsEmpty())))));
}

}  // namespace
}  // namespace data

// Contact sheets of the toolkit: every background, button, icon, named bitmap, text style, frame and widget.

#include <algorithm>

#include <fmt/format.h>

#include "Gallery.h"
#include "app/MainValue.h"
#include "data/tables/InfoFile.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/SystemText.h"
#include "toolkit/Ui.h"
#include "toolkit/button/BtnTab.h"
#include "toolkit/factory/OtherFac.h"
#include "toolkit/factory/UIEngine.h"
#include "toolkit/font/GlyphTables.h"
#include "toolkit/font/TextStyles.h"
#include "toolkit/layer/TipsManager.h"
#include "toolkit/panel/Fwin.h"
#include "toolkit/panel/TiShiUI.h"
#include "toolkit/panel/UICommonPanel.h"
#include "toolkit/widget/ScrollBar.h"
#include "toolkit/widget/ThreeStars.h"
#include "toolkit/widget/UITool.h"

namespace {

using namespace toolkit;

/// Sets captioned nodes in rows, left to right, and saves as much of the screen as they take.
class ContactSheet {
public:
    // The harness member is initialised before this body runs, so the stage exists. The paper is
    // added first and therefore lies beneath all that follows.
    explicit ContactSheet(std::uint32_t paper = 0x7FB8C9) {
        rt::stage().add<rt::Quad>(kWidth, kHeight, paper);
    }

    void add(const std::string& caption, const rt::Ptr<rt::Node>& node, double scale = 1) {
        const auto label = rt::makeTextImage(caption, {.size = 14});
        // The wrapper carries the scale and the position, so the node's own settings are left
        // alone and its bounds are measured at the size it will be drawn.
        const auto holder = ui::scaled(rt::make<rt::Sprite>(), scale);
        holder->addChild(node);
        const rt::Rect bounds = holder->bounds();
        const double width = std::max(bounds.width, label->width());
        // An item that would cross the right edge starts a new row below the lowest one so far. At
        // x = 1500, a width of 120 reaches 1620, so it moves to x = 12.
        if (next_.x + width > kWidth) next_ = {kGap, bottom_};
        ui::put(&rt::stage(), label, next_.x, next_.y);
        // Taking off the bounds' origin lines up the visible edge, not the node's own zero point.
        // A node 200 px wide drawn around its centre has bounds.x = -100, so it is placed 100 px
        // further right and starts level with its caption.
        ui::put(&rt::stage(), holder, next_.x - bounds.x, label->bounds().bottom() - bounds.y);
        next_.x += width + kGap;
        bottom_ = std::max(bottom_, holder->bounds().bottom() + kGap);
    }

    void save(const gallery::Album& album) {
        // The full width is kept and the height is cut at the lowest item, so the rows must fit
        // within kHeight to appear in the screenshot.
        rt::Bitmap used(kWidth, static_cast<int>(bottom_));
        used.copyPixels(harness.screenshot(), used.rect(), {});
        album.save(used);
    }

    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 3000;
    // Public because toolkit_widgets has to advance its clock before saving.
    support::Harness harness{{.width = kWidth, .height = kHeight}};

private:
    static constexpr double kGap = 12;

    rt::Point next_{kGap, kGap};
    // Lowest edge so far with the gap added, over all rows. It is where the next row starts and
    // where the saved picture ends.
    double bottom_ = 0;
};

/// The ids from 1 to `last` but for those that the family leaves out.
std::vector<int> idsUpTo(int last, std::initializer_list<int> gaps) {
    // For example, last 6 with gaps 2 and 5 gives 1, 3, 4, 6.
    std::vector<int> ids;
    for (int id = 1; id <= last; ++id) {
        if (std::ranges::count(gaps, id) == 0) ids.push_back(id);
    }
    return ids;
}

}  // namespace

GALLERY_SCREEN(toolkit_backgrounds) {
    ContactSheet sheet;
    std::vector<rt::Ptr<rt::Node>> all;
    // All backgrounds are made before one is placed, because they are sorted first.
    for (const int id : idsUpTo(BG_TOKEN_CODE, {16, 18, 20, 21})) all.push_back(ui::background(id, 320, 250));
    // Neighbours of similar height waste less room in a row, since the tallest item sets where the
    // next row starts. A stable sort keeps equal heights in the order of their ids.
    std::ranges::stable_sort(all, {}, [](const auto& node) { return node->height(); });
    for (const auto& node : all) sheet.add(node->name(), node, 0.6);
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_icons) {
    ContactSheet sheet;
    for (const int id : idsUpTo(ICON_FIRPAY_LINE, {23, 24, 25, 26, 59}))
        sheet.add(std::to_string(id), ui::fitted(ui::icon(id), 240));
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_bitmaps) {
    ContactSheet sheet;
    for (const std::string_view name : OtherFac::names()) {
        const auto bitmap = ui::bitmap(name);
        // The caption gives the bitmap's own size, while the picture beside it is drawn at half of
        // that.
        sheet.add(fmt::format("{} {}x{}", name, bitmap->width(), bitmap->height()), bitmap, 0.5);
    }
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_buttons) {
    ContactSheet sheet;
    for (const int id : idsUpTo(BTN_FIR_PAY, {4, 5, 6, 7, 9, 10, 13, 14, 18, 21, 22, 25}))
        sheet.add(std::to_string(id), ui::button(id));
    for (const int id : {4, 5, 6, 7, 9, 21, 29})
        sheet.add(std::to_string(id) + " labelled", ui::button(id, "购买", 260));
    sheet.add("41 labelled", ui::button(BTN_YELLOW, "25", 260));

    IFacBtn& buttons = *UIEngine::installed().getFacBtn();
    sheet.add("4 tab", buttons.getTabBtn(BTN_BIG_GREEN_NAME, "第1关", 260));
    for (const int state : {1, 2, 3}) {
        // A new tab for each state, since all three stand on the sheet together.
        const auto tab = buttons.getBtnTabNoName(BTN_GREEN_BG_MC);
        tab->showState(state);
        sheet.add("25 tab", tab);
    }
    sheet.add("29 composite", rt::make<SpeBtn>(BTN_GREEN, "确 定"));
    sheet.add("29 composite", rt::make<SpeBtn>(BTN_GREEN, "开始游戏", "", ICON_LIGHT_YELLOW));
    sheet.add("32 composite", rt::make<SpeBtn>(BTN_RED_LEFT, "放弃"));
    sheet.add("36 composite", rt::make<SpeBtn>(BTN_GREEN_RIGHT, "购买", "3", ICON_JEWEL_SMALL));
    sheet.add("41 composite", rt::make<SpeBtn>(BTN_YELLOW, "开 始 游 戏"));
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_texts) {
    ContactSheet sheet(0xE8CF9C);
    // Not const, because the tables are looked up with the index operator below.
    GlyphTables tables = readGlyphTables();
    for (const TextStyle& style : kTextStyles) {
        std::string text;
        int count = 0;
        // Spells out the characters the style has glyphs for, so the sheet shows the whole font.
        // The space is skipped, as it has nothing to show.
        for (const auto& [character, rect] : tables[std::string(style.name)]) {
            if (character == U' ') continue;
            // A space after each seventh character gives the text places to break: 14 characters
            // become two groups.
            text += rt::encodeUtf8(character) + (++count % 7 == 0 ? " " : "");
        }
        const std::string name(style.name);
        // With no glyphs to list, a fixed sentence stands in. The limit of 1560 px plus the gap at
        // the left still fits the sheet's width of 1600.
        sheet.add(name, text.empty() ? ui::text(name, "羽泽寻宝 1.0")
                                     : ui::text(name, text, ContactSheet::kWidth - 40));
    }
    sheet.add("Blue, fallen back", ui::freeText("Blue", "没有字形的句子"));
    sheet.add("Orange, fallen back", ui::freeText("Orange", "1,000"));
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_frames) {
    ContactSheet sheet;
    // Set before the loop, since the frames are built inside it and could not pick up a later
    // change.
    app::mainValue().setSELECTED_LEVEL(125);
    for (int type = 0; type < Fwin::kTypeCount; ++type)
        sheet.add(std::to_string(type), rt::make<Fwin>(type, "提 示"), 0.4);
    sheet.add("simple", rt::make<UICommonPanel>(BG_H_ONE, "帮助"), 0.4);
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_tip) {
    ContactSheet sheet;
    // Loaded before the tips receive their data in the loop below.
    data::loadInfoFile();
    // The reward tip appears twice, with the prizes 139 and -1, to show both forms. Their captions
    // are the same, because the caption is the type.
    const std::pair<int, const char*> occasions[] = {
        {TiShiUI::LIBAO_UI, ""},   {TiShiUI::DISHI_REWARD_UI, "139"}, {TiShiUI::DISHI_REWARD_UI, "-1"},
        {TiShiUI::TOPSTAR_UI, ""}, {TiShiUI::GRAY_BLOCK_UI, ""},
    };
    for (const auto& [type, prize] : occasions) {
        const auto tip = rt::make<TiShiUI>();
        // The data goes in before the tip is added, because add measures the node at that moment
        // to find its place.
        tip->setData(type, prize, 3);
        sheet.add(std::to_string(type), tip, 0.8);
    }
    sheet.save(album);
}

GALLERY_SCREEN(toolkit_widgets) {
    ContactSheet sheet;
    for (const int count : {0, 2, 3}) {
        const auto stars = rt::make<ThreeStars>();
        sheet.add("stars", stars, 0.8);
        // Started after the stars have their place, so the animation does not affect the
        // measuring. It runs when the clock is advanced at the end.
        stars->play(count);
    }
    const auto list = rt::make<ScrollBar>(474, 300, 120);
    // Four rows of 120 px make 480 px, more than the list's height of 300, so there is something
    // to scroll.
    for (int row = 0; row < 4; ++row) {
        const auto cell = ui::background(BG_GOODS_LONG);
        cell->setY(120 * row);
        list->addToScrollBar(cell);
    }
    sheet.add("list", list);
    sheet.add("buy button",
              UITool::getBuyBtn(ui::button(BTN_GREEN), "解锁", "25", ui::icon(ICON_JEWEL_SMALL), 10));
    // Both flips change together, so the two bubbles are opposite corners of the possible four.
    for (const int flip : {1, -1}) {
        const auto tips = rt::make<TipsManager>();
        tips->showTips(*tips, 300, flip, flip, "+1,500!");
        sheet.add("bubble", tips);
    }
    // One wait for the whole sheet, after all widgets are placed, so that the stars and bubbles
    // have played before the screenshot.
    sheet.harness.advance(2);
    sheet.save(album);
}

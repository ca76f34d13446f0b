/*
 * Runs the settings menu, a toggle from which a column of buttons folds out, upwards on the map
 * and downwards in a level. reset picks the mode and the items, and must run before the menu is
 * used in the other mode. All taps arrive through one listener on the stage, which decides between
 * unfolding, running an item and folding in. The unfolded_ flag steers that choice, while tweens
 * and a delayed call finish each fold.
 */
#include "meta/topbar/SettingMenu.h"

#include <pugixml.hpp>

#include "app/Main.h"
#include "app/sound/SoundManager.h"
#include "app/ui/PanelOpeners.h"
#include "data/tables/Notice.h"
#include "foundation/FileUtil.h"
#include "level/hud/GamePanel.h"
#include "level/screen/GameUI.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Timers.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "shop/help/HelpPanel.h"
#include "shop/redeem/TokenPanel.h"
#include "toolkit/Ui.h"

namespace meta {
namespace {

using namespace toolkit;
using app::PanelManager;
using app::SoundManager;

constexpr double kBackgroundDrop = 30;
constexpr rt::Point kHandleAt{13, -3};
constexpr double kLevelItemX = 10;
constexpr double kItemPitch = 85;
constexpr rt::Point kOffMarkAt{15, 15};

// Each item takes one step longer than the one before it.
constexpr double kFoldOutStep = 0.06;
constexpr double kFoldInStep = 0.03;
constexpr double kFirstItemSeconds = 0.001;
constexpr double kEmergingAlpha = 0.2;
constexpr double kFoldedAlpha = 0.01;

constexpr const char* kOfflineNotices = "res/xml/notice.xml";

// Notices already in the list go to the ads panel. Otherwise the offline file is read, unless
// notices from it are held already; if reading fails, an empty document stands in and the panel
// still opens.
void openAnnouncement() {
    data::Notice& notice = data::Notice::getInstanse();
    if (notice.getNoticeList() && !notice.getNoticeList()->empty())
        return PanelManager::getInstance().showAdsPanel();
    try {
        if (!notice.getNoticeNoWeb()) notice.explainDataXml(*foundation::FileUtil::readXML(kOfflineNotices));
    } catch (const foundation::DataFileError& error) {
        rt::log("[SettingMenu] {}; there are no offline notices", error.what());
        notice.explainDataXml(pugi::xml_document{});
    }
    PanelManager::getInstance().showAdsNoWebPanel();
}

}  // namespace

SettingMenu& SettingMenu::getInstance() {
    return rt::scoped<SettingMenu>();
}

SettingMenu::SettingMenu() {
    // Added first, so it lies beneath everything else in the menu.
    cover_ = add<rt::Quad>(0, 0);
    cover_->setAlpha(0);
    background_ = ui::putCentered(this, ui::untouchable(ui::icon(ICON_SETINGBAR_BG)), 0, kBackgroundDrop);
    exit_ = addChild(ui::button(BTN_EXIT_GAME));
    music_ = addSoundItem(BTN_SOUN, SoundManager::getInstance().musicEnable());
    effects_ = addSoundItem(BTN_SOUN_EFT, SoundManager::getInstance().effectEnable());
    help_ = addChild(ui::button(BTN_HELP));
    redeem_ = addChild(ui::button(BTN_NOTICE));
    notice_ = addChild(ui::button(BTN_CUSTOM_SERVICE));
    // The music item's height serves for every item when the column is placed.
    itemHeight_ = music_.group->height();

    settingsButton_ = ui::putCentered(this, ui::button(BTN_SETTING));
    handle_ = add<SpeBtn>(BTN_SETING_INNER);
    handle_->setPosition(kHandleAt + rt::Point{handle_->width(), handle_->height()} * 0.5);
    // Listening on the stage rather than on the menu lets a press elsewhere fold the menu in.
    app::Main::gameStage().addEventListener(rt::TouchEvent::TOUCH, this, &SettingMenu::onStageTouch);
    reset();
}

SettingMenu::SoundItem SettingMenu::addSoundItem(int buttonId, bool on) {
    const auto group = add<rt::Sprite>();
    group->addChild(ui::button(buttonId));
    const auto mark =
        ui::put(group, ui::untouchable(ui::icon(ICON_CLOSE_SOUND_OR_MUSIC)), kOffMarkAt.x, kOffMarkAt.y);
    mark->setVisible(!on);
    return {group, mark};
}

void SettingMenu::reset(bool inLevel) {
    inLevel_ = inLevel;
    background_->setVisible(!inLevel);
    settingsButton_->setVisible(!inLevel);
    handle_->setVisible(inLevel);

    items_ = {exit_, music_.group, effects_.group, help_, redeem_, notice_};
    // Runs while the list still holds all six items, so the exit button is hidden as well before
    // the map mode drops it.
    foldInAtOnce();
    if (!inLevel) std::erase(items_, exit_);
    for (const auto& item : items_)
        item->setPosition(inLevel ? kLevelItemX : -item->width() / 2, -itemHeight_ / 2);
}

void SettingMenu::foldOut() {
    unfolded_ = true;
    setTouchable(false);
    double seconds = kFirstItemSeconds;
    double y = inLevel_ ? 0 : -itemHeight_ / 2;
    for (const auto& item : items_) {
        // In a level the items end at y 85, 170, 255 and so on; on the map they go up by the same
        // pitch, starting from half an item above the origin.
        y += inLevel_ ? kItemPitch : -kItemPitch;
        item->setVisible(true);
        item->setAlpha(kEmergingAlpha);
        rt::tween(item, seconds).y(y).alpha(1).ease(rt::ease::strongOut);
        seconds += kFoldOutStep;
    }
    // For six items the tweens last 0.001 to 0.301 seconds and this runs at 0.361. The cover is
    // measured from the items' current bounds, so it has to wait until they have arrived.
    rt::delayedCall(this, seconds, [this] {
        spanCover(true);
        setTouchable(true);
    });
}

void SettingMenu::foldIn() {
    unfolded_ = false;
    spanCover(false);
    setTouchable(false);
    double seconds = kFirstItemSeconds;
    for (const auto& item : items_) {
        item->setAlpha(1);
        rt::tween(item, seconds).y(-itemHeight_ / 2).alpha(kFoldedAlpha).ease(rt::ease::sineIn);
        seconds += kFoldInStep;
    }
    // Items are hidden only after the last tween, one step later, and touch stays off until then.
    rt::delayedCall(this, seconds, [this] {
        for (const auto& item : items_) item->setVisible(false);
        setTouchable(true);
    });
}

void SettingMenu::foldInAtOnce() {
    unfolded_ = false;
    spanCover(false);
    // Drops the pending end of a fold, which could otherwise stretch the cover over hidden items.
    // That call would also have turned touch back on, so it is done here instead.
    rt::cancelCalls(this);
    setTouchable(true);
    for (const auto& item : items_) {
        rt::killTweensOf(item);
        item->setVisible(false);
        item->setAlpha(1);
        item->setY(itemHeight_ / 2);
    }
}

void SettingMenu::spanCover(bool unfolded) {
    // Folded, the cover shrinks to the origin, inside the toggle, and adds nothing to the menu's size.
    rt::Rect column;
    // When folding, the rectangle stays empty, so the cover gets no size. When unfolded, it
    // becomes the union of all item bounds in the menu's own coordinates.
    for (const auto& item : items_) {
        if (unfolded) column = column.empty() ? item->getBounds(this) : column.united(item->getBounds(this));
    }
    cover_->setPosition(column.x, column.y);
    cover_->setSize(column.width, column.height);
    background_->setTouchable(unfolded);
}

void SettingMenu::onStageTouch(rt::TouchEvent& event) {
    if (event.touch().phase != rt::TouchPhase::Ended) return;
    const bool onToggle = event.endedOn(settingsButton_) || event.endedOn(handle_);
    if (onToggle && !unfolded_) {
        // The toggle is tested before the items, so runItem is not called for a tap on it.
        foldOut();
    } else if (onToggle || runItem(event)) {
        foldIn();
    } else {
        // A press on a control that is released away from it ends on nothing, and leaves the menu as it is.
        if (unfolded_ && !beganOnControl(event)) foldInAtOnce();
        // Leaves before the click sound, which belongs to the toggle and the items.
        return;
    }
    SoundManager::getInstance().playSoundEffect(SoundManager::LB_Click);
}

bool SettingMenu::beganOnControl(const rt::TouchEvent& event) const {
    const auto pressed = [&event](const rt::Ptr<rt::Node>& control) {
        // Looks the touch up by the control it belongs to, whereas endedOn asks where it finished.
        return event.getTouch(control.get(), rt::TouchPhase::Ended) != nullptr;
    };
    return pressed(settingsButton_) || pressed(handle_) || std::ranges::any_of(items_, pressed);
}

bool SettingMenu::runItem(const rt::TouchEvent& event) {
    // A press on an item may outlast the mode in which it began.
    if (!unfolded_) return false;
    SoundManager& sound = SoundManager::getInstance();
    if (event.endedOn(exit_)) {
        // Whatever the player holds in the level is dropped before the quit panel comes up.
        level::GameUI::GetInstance().getGamePanel().ClearMouseItem();
        PanelManager::getInstance().addQuitPanel();
    } else if (event.endedOn(music_.group)) {
        // A visible mark means the music is off, so its visibility is the new setting. The mark is
        // then redrawn from what the manager reports, not from what was asked.
        sound.setMusicEnable(music_.offMark->visible());
        music_.offMark->setVisible(!sound.musicEnable());
    } else if (event.endedOn(effects_.group)) {
        sound.setEffectEnable(effects_.offMark->visible());
        effects_.offMark->setVisible(!sound.effectEnable());
    } else if (event.endedOn(help_)) {
        app::queueWithData(shop::HelpPanel::getInstance());
    } else if (event.endedOn(redeem_)) {
        shop::TokenPanel::getInstance().addToShowList();
    } else if (event.endedOn(notice_)) {
        openAnnouncement();
    } else {
        // Not an item: the caller then checks where the press began before folding the menu.
        return false;
    }
    return true;
}

}  // namespace meta

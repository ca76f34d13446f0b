/*
 * Gives C++ names to the strings by which art is requested, so that callers and factories spell
 * them alike. A lookup goes by the string and not by the constant's name. Many of these strings
 * are not in the list of `OtherFac`, which reports them as missing and gives null. The constants
 * are plain C strings: compare them through `std::string_view`, since == on two pointers compares
 * addresses.
 */
#pragma once

/// The names of art that is asked for by name. `OtherFac` says which of them have a picture.
/// A "daoju" is an item, a "libao" a gift pack.
namespace toolkit::OtherUIValue {

inline constexpr const char* FTUE_NPC = "FtueNPC";
inline constexpr const char* ICON_FRISTCOMPLETE = "FristComplete";
inline constexpr const char* ICON_STARTER_PACKAGE_ITEM = "StarterPackageItem";
inline constexpr const char* ICON_MOVEPANEL_TITLE = "BuyStep_title";
inline constexpr const char* ICON_FAILUSEITEM_TITLE = "FailUseItem_title";
inline constexpr const char* ICON_Score_kuang = "ScoreKuang";
inline constexpr const char* ICON_PassFriendLV_title = "PassFriendLV_title";
inline constexpr const char* ICON_PassFriendRank_title = "PassFriendRank_title";
inline constexpr const char* ICON_LevelCompleteYellow = "LevelCompleteYellow";
inline constexpr const char* ICON_RewardsYellow = "RewardsYellow";
inline constexpr const char* ICON_LevelFaildIcon = "LevelFaildIcon";
inline constexpr const char* ICON_LevelFailedFont = "LevelFailedFont";
inline constexpr const char* ICON_YourScoreFont = "YourScore";
inline constexpr const char* ICON_UI_QuitGame = "UI_QuitGame";
inline constexpr const char* ICON_UI_LostConnection = "UI_LostConnection";
inline constexpr const char* ICON_UI_EndPanel_Fail = "UI_EndPanel_Fail";
inline constexpr const char* ICON_UI_EndPanel_Success = "UI_EndPanel_Success";
inline constexpr const char* ICON_UI_BuyLife = "UI_BuyLife";
// From here to ICON_CorpseFlower the numbers in the values do not follow the order of the lines:
// they run 4, 6, 1, 3, 2, 7, 5. Use the constants rather than counting.
inline constexpr const char* ICON_WoodenBox = "Ftue4";
inline constexpr const char* ICON_Vines = "Ftue6";
inline constexpr const char* ICON_TreasureChest = "Ftue1";
inline constexpr const char* ICON_LostTreasure = "Ftue3";
inline constexpr const char* ICON_LostBlock = "Ftue2";
inline constexpr const char* ICON_IceBomb = "Ftue7";
inline constexpr const char* ICON_CorpseFlower = "Ftue5";
inline constexpr const char* BMP_BestDeal = "UI_BuyGemsBest";
inline constexpr const char* BMP_UserChoice = "UI_BuyGemsChoice";
inline constexpr const char* BMP_ITEM_LOCK = "Item_lock";
inline constexpr const char* BMP_DEFAULTHEAD = "FriendHead";
inline constexpr const char* BMP_InboxHeart = "InboxHeart";
inline constexpr const char* BMP_InboxBlock = "InboxBlock";
inline constexpr const char* IMAGE_PassFriendBG = "PassFriendBG";
inline constexpr const char* IMAGE_RankFriendArrow = "RankUpArrow";
inline constexpr const char* IMAGE_RankFriendBottom = "RankUpBottom";
inline constexpr const char* ICON_AndroidActivety = "AndroidActivity";
inline constexpr const char* BMP_EXCHANGE_TXTINPUT = "ExchangeTxtInput";
inline constexpr const char* BMP_FTUE_TEXT_BG = "BMP_FTUE_TEXT_BG";
// Not a file name: `OtherFac` singles this value out and loads "embedded/FtueBg.png" for it.
inline constexpr const char* BMP_FTUE_BG = "BMP_FTUE_BG";
inline constexpr const char* BMP_SHARE_BTN = "BMP_SHARE_BTN";
inline constexpr const char* BMP_SHARE_PIC = "BMP_SHARE_PIC";
inline constexpr const char* BMP_FIRSTPAY_TITLE = "BMP_FIRSTPAY_TITLE";
inline constexpr const char* BMP_PAY_TITLE = "BMP_PAY_TITLE";
// The numbers are 5, 6, 7 and 9. A loop that builds these names from 5 to 9 would ask for an 8
// that has no constant here.
inline constexpr const char* BMP_SHOPLABEL5 = "BMP_SHOPLABEL5";
inline constexpr const char* BMP_SHOPLABEL6 = "BMP_SHOPLABEL6";
inline constexpr const char* BMP_SHOPLABEL7 = "BMP_SHOPLABEL7";
inline constexpr const char* BMP_SHOPLABEL9 = "BMP_SHOPLABEL9";
inline constexpr const char* STARTPACKAGE_DES = "BuyOnlyOne";
// The DAOJU_ and libao values are all listed in `OtherFac`, and each is also the stem of its file:
// "daoju139" loads "embedded/daoju139.png". A new one needs an entry in that list as well.
inline constexpr const char* DAOJU_139 = "daoju139";
inline constexpr const char* DAOJU_138 = "daoju138";
inline constexpr const char* DAOJU_135 = "daoju135";
inline constexpr const char* DAOJU_130 = "daoju130";
inline constexpr const char* DAOJU_129 = "daoju129";
inline constexpr const char* DAOJU_1024 = "daoju1024";
inline constexpr const char* DAOJU_14 = "daoju14";
inline constexpr const char* DAOJU_15 = "daoju15";
inline constexpr const char* libao1 = "libao1";
inline constexpr const char* libao2 = "libao2";
inline constexpr const char* libao3 = "libao3";
inline constexpr const char* lock = "MapLock";
inline constexpr const char* addLife = "AddLife";
inline constexpr const char* failUseItemTip = "FailUseItemPanel";
// Only a prefix: append a number from 1 to 4 to get a name that `OtherFac` knows, such as
// "gems_3".
inline constexpr const char* gems_ = "gems_";

}  // namespace toolkit::OtherUIValue

/*
 * Gives callers fixed names for the style and alignment strings that the text factories take. Many
 * names share one string, so the look depends on the string and not on the name.
 */
#pragma once

/// Names for the text styles and alignments. "Brown" and "SysBlue" have no style behind them.
namespace toolkit::FontValue {

// The names down to FontBlue are one style: FONT_BROWN and FONT_TITLE both draw as "Blue".
inline constexpr const char* FONT_BROWN = "Blue";
inline constexpr const char* FONT_BLUE = "Blue";
inline constexpr const char* FONT_GREEN = "Blue";
inline constexpr const char* FONT_TITLE = "Blue";
inline constexpr const char* FontBlue = "Blue";
// The names down to FontGreenNum draw alike, and giving one of them another string changes just
// the texts that use that name.
inline constexpr const char* FONT_WHITE = "GreenNum";
inline constexpr const char* FONT_WHITE_SMALL = "GreenNum";
inline constexpr const char* FONT_WHITE_BLUE = "GreenNum";
inline constexpr const char* FONT_WHITE_BLUE_BIG = "GreenNum";
inline constexpr const char* FONT_YELLOW = "GreenNum";
inline constexpr const char* FONT_RED = "GreenNum";
inline constexpr const char* FONT_NEW_YELLOW = "GreenNum";
inline constexpr const char* FONT_NEW_YELLOW_NUM = "GreenNum";
inline constexpr const char* FONT_YELLOW_BLUE_NUM = "GreenNum";
inline constexpr const char* FONT_SCORE_LOW = "GreenNum";
inline constexpr const char* FONT_SCORE_MID = "GreenNum";
inline constexpr const char* FONT_SCORE_HIGH = "GreenNum";
inline constexpr const char* FontGreenNum = "GreenNum";
// FacFont reports this style as missing, and a text in it is drawn in the system font with the
// default format.
inline constexpr const char* FONT_BROWN2 = "Brown";
inline constexpr const char* FONT_SYS_RED = "SysRed";
inline constexpr const char* FONT_SYS_GREEN = "SysGreen";
inline constexpr const char* FONT_SYS_YEW = "SysYellow";
inline constexpr const char* FONT_SYS_BLUE = "SysBlue";
inline constexpr const char* FONT_SYS_SKY_BLUE = "SysSkyBlue";
inline constexpr const char* FONT_SYS_BROWN = "SysBrown";
inline constexpr const char* FONT_SYS_WHITE = "SysWhite";
inline constexpr const char* FONT_ANTPOINT = "AntPoint";
inline constexpr const char* FONT_GRAY = "Gray";
inline constexpr const char* FONT_ORANGE = "Orange";
inline constexpr const char* FONT_PAGENUM = "PageNum";
inline constexpr const char* FontGreenBtn = "GreenBtn";
inline constexpr const char* FontHiSocre = "HiSocre";
inline constexpr const char* FontRed = "Red";
inline constexpr const char* FontYwlRedBtn = "YwlRedBtn";
inline constexpr const char* FontDiJIGuan = "DiJiGuan";

// FontChangeLine holds the same three letters on its own; the two sets must agree, because FacFont
// passes one alignment to both ways of drawing.
inline constexpr const char* ALIGN_LEFT = "L";
inline constexpr const char* ALIGN_CENTER = "C";
inline constexpr const char* ALIGN_RIGHT = "R";

}  // namespace toolkit::FontValue

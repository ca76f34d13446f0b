#pragma once

namespace app {

/// The frame lists of the UI atlases and the glyph sheets, for `foundation::FileUtil::readXML`.
struct EmbedClasses {
    static constexpr const char* UI_XML = "embedded/uiall.xml";
    static constexpr const char* UI_XML2 = "embedded/uiall2.xml";
    static constexpr const char* UI_OTHER_XML = "embedded/uiother.xml";
    static constexpr const char* UI_FONT_SP1 = "embedded/fontSprite1.xml";
    static constexpr const char* UI_FONT_SP2 = "embedded/fontSprite2.xml";
    static constexpr const char* UI_FONT_SP3 = "embedded/fontSprite3.xml";
};

}  // namespace app

/*
 * Lays two layers over the screen for a step: a veil with a lit hole, and above it a blocker of
 * alpha zero with an open one. Both take their art from one atlas, so loadAtlas has to run before
 * setBackGround, or frame hands out clear pictures. Shapes are shifted by FtueManager's offset,
 * and the parts around the hole are stretched out to the visible screen size.
 */
#include "ftue/view/FtueBackGround.h"

#include "app/AssetsManager.h"
#include "app/MainValue.h"
#include "ftue/FtueManager.h"
#include "ftue/view/DrawFrameHelper.h"
#include "ftue/view/NineGridSprite.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextureAtlas.h"
#include "toolkit/Ui.h"
#include "toolkit/factory/Factories.h"
#include "toolkit/factory/OtherUIValue.h"

namespace ftue {
namespace {

using Art = NineGridSprite::Art;

constexpr const char* kAtlas = "ftueTexture";
constexpr const char* kFrameList = "res/xml/ftueTexture.xml";
constexpr int kBlankSize = 64;

/// A missing frame is replaced by a clear one, so that the step still guides the touches.
Art frame(std::string_view name) {
    // A missing atlas and an unknown name end in the same fallback. The clear picture is 64 pixels
    // wide, so insideOf can still cut a 62 pixel centre from it.
    const auto atlas = app::AssetsManager::getInstance().getTextureAtlas(kAtlas);
    if (auto art = atlas ? atlas->getTexture(name) : nullptr) return art;
    rt::reportMissing("picture", name);
    return rt::Texture::fromBitmap(rt::Bitmap(kBlankSize, kBlankSize));
}

Art holeFrame(const BackgroundShape& shape) {
    return frame(shape.tp == FtueItem::ST_RECTS ? "FTUE_rects" : "FTUE_circles");
}

/// All but the outermost ring of pixels, which is plain veil.
rt::Rect insideOf(const Art& art) {
    // A picture of 64 by 64 gives {1, 1, 62, 62}, which leaves one pixel on each side to be
    // stretched over the rest of the screen.
    return {1, 1, art->width() - 2, art->height() - 2};
}

rt::Point screenSize() {
    return {app::mainValue().visibleWidth(), app::mainValue().visibleHeight()};
}

rt::Ptr<rt::Sprite> gridVeil(const Other& shape) {
    const Art dark = frame("FTUE_black");
    const auto images = DrawFrameHelper::createDrawFrame(shape.otherData, frame("FTUE_frame"), dark, false);
    // This reads what the latest createDrawFrame call stored, so no other call may come between
    // the two.
    const rt::Rect drawn = DrawFrameHelper::getSizeRect();
    const rt::Point offset = FtueManager::getInstance().offset();
    const rt::Rect area{shape.x + offset.x, shape.y + offset.y, drawn.width, drawn.height};

    auto veil = rt::make<rt::Sprite>();
    for (const auto& image : images) {
        // Subtracting the drawn area's origin puts its first cell on the shape's position: with
        // drawn.x at 70 and area.x at 200, an image at 70 lands at 200.
        toolkit::ui::put(veil, image, image->x() + area.x - drawn.x, image->y() + area.y - drawn.y);
    }
    veil->addChild(NineGridSprite::stretchGrid8Image(dark, insideOf(dark), area, screenSize()));
    veil->flatten();
    return veil;
}

rt::Ptr<rt::Sprite> veilOf(const BackgroundShape& lit) {
    if (lit.tp == FtueItem::ST_NOTHING) return nullptr;
    // The grid is told by what the variant holds, not by tp, and has to be handled before the code
    // that needs a single rectangle.
    if (const auto* grid = std::get_if<Other>(&lit.shape)) return gridVeil(*grid);
    const Art art = holeFrame(lit);
    const auto build =
        lit.tp == FtueItem::ST_RECTS ? NineGridSprite::stretchGrid9Image2 : NineGridSprite::stretchGrid9Image;
    return build(art, insideOf(art), lit.getShapeRect(FtueManager::getInstance().offset()), screenSize());
}

rt::Ptr<rt::Sprite> blockerOf(const BackgroundShape& clickable) {
    const Art art = holeFrame(clickable);
    const rt::Rect hole = clickable.getShapeRect(FtueManager::getInstance().offset());
    // The eight outer parts leave the hole without an image, so touches there meet nothing of the
    // blocker.
    auto blocker = NineGridSprite::stretchGrid8Image(art, insideOf(art), hole, screenSize());
    blocker->setAlpha(0);
    return blocker;
}

}  // namespace

void FtueBackGround::loadAtlas() {
    const Art sheet = app::mainValue().iOther->getBitmapData(toolkit::OtherUIValue::BMP_FTUE_BG);
    const auto atlas =
        rt::TextureAtlas::fromXml(sheet, rt::readFile(rt::applicationPath(kFrameList)).value_or(""));
    if (!atlas) return rt::reportMissing("file", kFrameList);
    app::AssetsManager::getInstance().addTextureAtlas(kAtlas, atlas);
}

void FtueBackGround::setBackGround(const FtueItem& step) {
    // The old layers go first, then the veil is added before the blocker. The veil takes no
    // touches, so in the clickable hole neither layer stops one.
    clear();
    addChild(toolkit::ui::untouchable(veilOf(step.ftueShape)));
    addChild(blockerOf(step.mouseShape));
}

}  // namespace ftue

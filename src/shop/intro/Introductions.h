/*
 * Binds each obstacle's picture and text key to the shared layout of DemonstrationPanel. A call of
 * initUI goes to introduce, which clears the earlier parts, adds the background and OK button, and
 * then places the picture and texts. The classes hold no state of their own.
 */
#pragma once

#include "shop/intro/DemonstrationPanel.h"
#include "toolkit/factory/OtherUIValue.h"

// The introductions to the obstacles, which differ only in their picture and texts.
namespace shop {

class LostTreasurePanel : public DemonstrationPanel {
public:
    // Each class needs its own getInstance, since rt::scoped must be given the concrete type for
    // its initUI override to run.
    static LostTreasurePanel& getInstance() { return rt::scoped<LostTreasurePanel>(); }
    // The key is a stem: introduce looks up "dialogTreasurelost_title" and
    // "dialogTreasurelost_content". It calls the base initUI by its qualified name, so this
    // override does not call itself endlessly.
    void initUI() override { introduce(toolkit::OtherUIValue::ICON_LostTreasure, "dialogTreasurelost"); }
};

class LostBlockPanel : public DemonstrationPanel {
public:
    static LostBlockPanel& getInstance() { return rt::scoped<LostBlockPanel>(); }
    void initUI() override { introduce(toolkit::OtherUIValue::ICON_LostBlock, "dialogBlocklost"); }
};

class IceBombPanel : public DemonstrationPanel {
public:
    static IceBombPanel& getInstance() { return rt::scoped<IceBombPanel>(); }
    // Closing needs no code here, as the base ties the OK button to removeFromShowList.
    void initUI() override { introduce(toolkit::OtherUIValue::ICON_IceBomb, "dialogIcebomb"); }
};

class TreasureChestPanel : public DemonstrationPanel {
public:
    static TreasureChestPanel& getInstance() { return rt::scoped<TreasureChestPanel>(); }
    void initUI() override { introduce(toolkit::OtherUIValue::ICON_TreasureChest, "dialogTreasurechest"); }
};

class CorpseFlowerPanel : public DemonstrationPanel {
public:
    static CorpseFlowerPanel& getInstance() { return rt::scoped<CorpseFlowerPanel>(); }
    void initUI() override { introduce(toolkit::OtherUIValue::ICON_CorpseFlower, "dialogCorpseflower"); }
};

class WoodenBoxPanel : public DemonstrationPanel {
public:
    static WoodenBoxPanel& getInstance() { return rt::scoped<WoodenBoxPanel>(); }
    void initUI() override { introduce(toolkit::OtherUIValue::ICON_WoodenBox, "dialogWoodenbox"); }
};

}  // namespace shop

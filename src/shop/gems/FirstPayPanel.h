#pragma once

#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace shop {

/// The offer of a pack that is sold once, for money.
class FirstPayPanel : public toolkit::AUI {
public:
    static constexpr int kFirstPack = 11;
    static constexpr int kSecondPack = 12;

    static FirstPayPanel& getInstanse() { return rt::scoped<FirstPayPanel>(); }

    /// The pack on offer in this run.
    static int payCodeId() { return run().payCodeId; }
    static void setPayCodeId(int packId) { run().payCodeId = packId; }
    /// Whether the lives window has made the offer in this run.
    static bool AddLIFE_SHOW() { return run().offeredForLives; }
    static void setAddLIFE_SHOW(bool shown) { run().offeredForLives = shown; }
    /// Whether it was made in this run for finishing level 19.
    static bool MAXLV_SHOW() { return run().offeredAtLevel; }
    static void setMAXLV_SHOW(bool shown) { run().offeredAtLevel = shown; }

    FirstPayPanel();

    /// Fills the window for the pack on offer.
    void setData();
    void closePanel() { removeFromShowList(); }
    /// Releases the title picture and the goods.
    void GC();

private:
    struct Run {
        int payCodeId = kFirstPack;
        bool offeredForLives = false;
        bool offeredAtLevel = false;
    };
    static Run& run() { return rt::scoped<Run>(); }

    void buy();

    double middle_ = 0;
    rt::Ptr<rt::Node> title_, goods_, oldPrice_, newPrice_, tip_;
};

}  // namespace shop

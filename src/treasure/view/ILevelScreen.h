#pragma once

namespace rt {
struct Touch;
}

namespace treasure {

/// What the engine needs of the screen around its board.
class ILevelScreen {
public:
    virtual ~ILevelScreen() = default;

    /// The gauge of the free super item is full.
    virtual bool isGaugeReady() const = 0;
    /// The player has armed the full gauge.
    virtual bool isGaugeArmed() const = 0;
    /// The finger has moved while a booster is selected.
    virtual void redrawCursor(const rt::Touch& touch) = 0;
};

}  // namespace treasure

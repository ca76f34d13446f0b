#pragma once

#include <array>
#include <cstdint>

namespace levelbot {

/// What a player takes a piece for. Pieces that fall stand before `Lock`, floor-like ones from it to
/// `Ceiling`.
enum class Kind : std::uint8_t {
    Empty,
    Unknown,  ///< a refill still to come, or a piece that the bot has no use for
    Block,
    Double,
    Chest,
    Spore,
    Bomb,
    Rocket,
    Orb,
    Cage,
    Crate,
    Stone,
    Flower,
    FedFlower,
    Glass,
    Key,
    Crown,
    Lock,
    Chain,
    Wall,
    Ceiling,  ///< a wall that lets the refill through
    Gap,
    Outside,
};

/// One cell of a `Sketch`: a piece with the layers under its outermost one.
struct Piece {
    Kind kind = Kind::Empty;
    std::uint8_t colour = 0;
    std::array<Kind, 2> inside = {};

    /// What is left when the outermost layer goes.
    Piece peeled() const { return {inside[0], colour, {inside[1], Kind::Empty}}; }
    Piece wrappedIn(Kind layer) const { return {layer, colour, {kind, inside[0]}}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isColoured() const { return kind >= Kind::Block && kind <= Kind::Chest; }
    bool formsGroups() const { return kind >= Kind::Block && kind <= Kind::Spore; }
    bool isSpecial() const { return kind >= Kind::Bomb && kind <= Kind::Orb; }
    bool falls() const { return kind != Kind::Empty && kind < Kind::Lock; }
    bool isFloor() const { return kind >= Kind::Lock && kind <= Kind::Ceiling; }
    bool takesBlast() const { return (kind >= Kind::Block && kind <= Kind::FedFlower) || kind == Kind::Lock; }
};

}  // namespace levelbot

#pragma once

#include <array>

// The engine's vocabulary. A cell code's low byte names the base piece and every higher byte a layer around
// it. "Pet" is the treasure, "row" is a column, and "line" is a row counted from the top of the map.
namespace treasure {

/// The rate at which the engine is stepped, and in which it counts its waits.
inline constexpr int DefaultFPS = 24;
inline constexpr int BlockWidth = 66;
inline constexpr int BlockHeight = 66;
inline constexpr int BlockBitmapWidth = 66;
inline constexpr int DefaultScreenLine = 9;
inline constexpr int DefaultScreenRow = 9;
/// The most lines that a map may have. The tallest level that ships has 33; a taller file is damage, and
/// the board and its display grow with every line.
inline constexpr int MostMapLines = 100;

inline constexpr std::array<int, 5> kColours{1, 2, 4, 8, 16};

// Base codes.
inline constexpr int BombType = 129;
inline constexpr int KeyType = 130;
inline constexpr int ChainLocksType = 131;
inline constexpr int PetType = 132;  ///< treasure
inline constexpr int StoneType = 133;
inline constexpr int HorizontalType = 134;       ///< line rocket
inline constexpr int VerticalType = 135;         ///< column blaster
inline constexpr int EatPetType = 136;           ///< eater
inline constexpr int HorizontalBlockType = 137;  ///< line block
inline constexpr int PliersType = 138;
inline constexpr int BusterType = 139;  ///< drill
inline constexpr int FixEatPetType = 140;
inline constexpr int VirusType = 141;
inline constexpr int BlockStartType = 200;  ///< first visible wall
inline constexpr int BlockEndType = 240;    ///< last visible wall
inline constexpr int HideWallType = 251;
inline constexpr int EmptyBlockType = 253;  ///< gap
inline constexpr int FloorType = 254;
inline constexpr int WallType = 255;

// Layer bytes.
inline constexpr int CageType = 1;
inline constexpr int ScoreDoubleType = 2;
inline constexpr int ScoreTripleType = 3;
inline constexpr int BallType = 4;  ///< colour orb
inline constexpr int GlassType = 5;
inline constexpr int PetCageType = 6;  ///< chest
inline constexpr int HorizontalColorBlockType = 7;
inline constexpr int LockCageType = 8;
inline constexpr int Box0Type = 10, Box1Type = 11, Box2Type = 12, Box3Type = 13, Box4Type = 14;
inline constexpr int Box5Type = 15, Box6Type = 16, Box7Type = 17, Box8Type = 18, Box9Type = 19;
inline constexpr int BoxTypeStart = Box0Type;
inline constexpr int BoxTypeEnd = Box9Type + 1;
inline constexpr int DoubleCage = 257;

/// The RealType of a piece whose outermost layer is `layer`.
constexpr int layerCode(int layer) {
    return layer << 8;
}

inline constexpr int kCageCode = layerCode(CageType);
inline constexpr int kDoubleCode = layerCode(ScoreDoubleType);
inline constexpr int kTripleCode = layerCode(ScoreTripleType);
inline constexpr int kOrbCode = layerCode(BallType);
inline constexpr int kGlassCode = layerCode(GlassType);
inline constexpr int kChestCode = layerCode(PetCageType);
inline constexpr int kLockCageCode = layerCode(LockCageType);

/// One of the five block colours.
constexpr bool IsNormalType(int code) {
    return code == 1 || code == 2 || code == 4 || code == 8 || code == 16;
}

/// A colour, bare or inside a cage or a multiplier.
constexpr bool IsBasicNormalType(int code) {
    const int layer = (code >> 8) & 255;
    const bool wrapped = code > 255 && layer >= CageType && layer <= ScoreTripleType;
    return IsNormalType(wrapped ? code & 255 : code);
}

/// A blast: bomb, line rocket, column blaster or line block.
constexpr bool IsBombType(int code) {
    return code == BombType || code == HorizontalType || code == VerticalType || code == HorizontalBlockType;
}

/// The two boosters that act without a tap.
constexpr bool IsKeyOrPliersType(int code) {
    return code == KeyType || code == PliersType;
}

/// What a refill passes through.
constexpr bool IsHideWallType(int code) {
    return code == HideWallType || code == EmptyBlockType;
}

/// A wall without a picture.
constexpr bool IsNoShowWallType(int code) {
    return IsHideWallType(code) || code == FloorType || code == WallType;
}

constexpr bool IsWallType(int code) {
    return IsNoShowWallType(code) || (code >= BlockStartType && code <= BlockEndType);
}

/// A code with a layer.
constexpr bool IsComposeType(int code) {
    return (code & 0xFF00) != 0;
}

/// A layer byte that names a box.
constexpr bool IsBox(int layer) {
    return layer >= BoxTypeStart && layer < BoxTypeEnd;
}

/// A code whose picture could come in variants.
constexpr bool IsHaveDirectionType(int code) {
    return IsNormalType(code) || code == ChainLocksType || code == StoneType || code == kCageCode ||
           code == kGlassCode + BombType || code == kGlassCode + KeyType;
}

/// A place on the board.
struct Cell {
    int line = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

}  // namespace treasure

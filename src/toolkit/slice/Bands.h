#pragma once

#include <initializer_list>
#include <vector>

namespace toolkit {

/// A strip of the art along one axis, and the place and length at which it is drawn.
struct Band {
    double source = 0;
    double sourceLength = 0;
    double target = 0;
    double targetLength = 0;
};

using Bands = std::vector<Band>;

/// The lengths of one strip in the art and in the result.
struct Span {
    double source = 0;
    double target = 0;
};

/// What a tiled band does with the length that is left after its whole tiles.
enum class Remainder { Squashed, Cropped };

/// A strip that is drawn at its own length.
constexpr Span kept(double length) {
    return {length, length};
}

constexpr Span stretched(double source, double target) {
    return {source, target};
}

/// Lays strips end to end, in the art and in the result.
Bands bandsOf(std::initializer_list<Span> spans);

/// The art's whole length as one kept strip.
inline Bands wholeBand(int artLength) {
    return bandsOf({kept(artLength)});
}

/// Two caps and a middle that fills `length`. Caps that do not fit shrink until they meet.
Bands cappedBands(int artLength, int length, int firstCap, int lastCap);

/// Covers the band's target with copies of its source.
Bands tilesOf(const Band& band, Remainder remainder);

/// As `cappedBands`, with the middle tiled.
Bands tiledBands(int artLength, int length, int firstCap, int lastCap, Remainder remainder);

}  // namespace toolkit

/*
 * Works out, one axis at a time, which strip of the art goes where in the result. Capped layouts
 * come from bandsOf, and tiling then splits their middle band.
 */
#include "toolkit/slice/Bands.h"

#include <algorithm>

namespace toolkit {

Bands bandsOf(std::initializer_list<Span> spans) {
    Bands bands;
    double source = 0;
    double target = 0;
    for (const Span& span : spans) {
        // A negative target counts as 0, so later strips do not slide back. The strip still gets
        // its entry, which keeps the indexes fixed.
        const double length = std::max(span.target, 0.0);
        bands.push_back({source, span.source, target, length});
        source += span.source;
        target += length;
    }
    return bands;
}

Bands cappedBands(int artLength, int length, int firstCap, int lastCap) {
    const double caps = firstCap + lastCap;
    // For caps of 20 and 20 in a length of 30, `fit` is 0.75: each cap shrinks to 15 and the
    // middle gets 0.
    const double fit = length < caps && caps > 0 ? length / caps : 1;
    return bandsOf({stretched(firstCap, firstCap * fit), stretched(artLength - caps, length - caps),
                    stretched(lastCap, lastCap * fit)});
}

Bands tilesOf(const Band& band, Remainder remainder) {
    Bands tiles;
    if (band.sourceLength <= 0) return tiles;
    // A source of 10 over a target of 25 gives tiles of 10, 10 and 5; cropping also shortens the
    // last one's source to 5.
    for (double done = 0; done < band.targetLength; done += band.sourceLength) {
        const double length = std::min(band.sourceLength, band.targetLength - done);
        const double shown = remainder == Remainder::Cropped ? length : band.sourceLength;
        tiles.push_back({band.source, shown, band.target + done, length});
    }
    return tiles;
}

Bands tiledBands(int artLength, int length, int firstCap, int lastCap, Remainder remainder) {
    const Bands capped = cappedBands(artLength, length, firstCap, lastCap);
    Bands bands = tilesOf(capped[1], remainder);
    bands.insert(bands.begin(), capped.front());
    bands.push_back(capped.back());
    return bands;
}

}  // namespace toolkit

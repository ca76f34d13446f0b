#pragma once

#include <string>
#include <vector>

#include "Score.h"

namespace sound {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

/// Left and right samples in turn.
using Samples = std::vector<float>;

inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * kRate) * kChannels;
}

/// The first `seconds` of a score, played on the instruments of a sound font.
Samples synthesize(const Score& score, double seconds, const std::string& soundFont);

}  // namespace sound

// soundrender SOUNDFONT CONTENT: renders CONTENT/scores into the effects and music under CONTENT/res.

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "Synthesizer.h"

namespace sound {
namespace {

namespace fs = std::filesystem;

constexpr double kHighestPeak = -3;  // decibels; leaves room for the encoder and for overlapping sounds

// Half the amplitude is about -6 dB. Zero gives minus infinity, which render() relies on to notice
// silence.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

/// The mean level of the loudest stretch of this length, in decibels.
double loudness(const Samples& samples, double seconds) {
    // A sound shorter than the window is measured as a whole. Windows overlap, each starting an
    // eighth of its length after the last, so a loud stretch is not missed by falling between two.
    const size_t window = std::min(samplesIn(seconds), samples.size());
    double loudest = 0;
    for (size_t from = 0; from + window <= samples.size(); from += window / 8) {
        const float* first = &samples[from];
        // The product of the samples with themselves is the sum of their squares; starting from
        // 0.0 keeps that sum in double.
        loudest = std::max(loudest, std::inner_product(first, first + window, first, 0.0));
    }
    return decibels(std::sqrt(loudest / static_cast<double>(window)));
}

double peak(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return decibels(std::max(-lowest, highest));
}

Samples renderEffect(const Score& score, const std::string& soundFont) {
    Samples samples = synthesize(score, score.seconds, soundFont);
    // The score is cut at its end even if notes still ring, so the last quarter fades in a
    // straight line to 0, which avoids a click.
    const size_t fade = samples.size() / 4;
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return samples;
}

/// What rings on after the end is added to the beginning, so the loop has no seam.
Samples renderLoop(const Score& score, const std::string& soundFont) {
    constexpr double kRingSeconds = 5;
    Samples samples = synthesize(score, score.seconds + kRingSeconds, soundFont);
    const size_t length = samplesIn(score.seconds);
    // For a loop of 16 seconds, what sounds at 17 is added at 1. This has to happen before the
    // resize drops the tail.
    for (size_t i = length; i < samples.size(); ++i) samples[i - length] += samples[i];
    samples.resize(length);
    return samples;
}

// Ties a folder of scores to the way they are rendered, levelled and stored. The extension and the
// format have to name the same kind of file.
struct Kind {
    const char* scores;
    const char* folder;
    const char* extension;
    int format;
    Samples (*render)(const Score&, const std::string&);
    double window;  // loudness is judged over this many seconds
    double loudness;
};

constexpr Kind kKinds[] = {
    {"scores/effects", "res/sound", ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, renderEffect, 0.1, -18},
    {"scores/music", "res/bgMusic", ".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, renderLoop, 8, -25},
};

void write(const Samples& samples, const fs::path& path, int format) {
    fs::create_directories(path.parent_path());
    SF_INFO info{.samplerate = kRate, .channels = kChannels, .format = format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // The count is of single samples, not of frames. The file is closed below even after a short
    // write, since sf_close comes first in the condition.
    const bool whole = sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
    if (sf_close(file) != 0 || !whole) throw std::runtime_error("cannot write " + path.string());
}

void render(const Kind& kind, const fs::path& source, const fs::path& content, const std::string& soundFont) {
    std::ifstream text(source);
    const Score score = Score::read(text);
    Samples samples = kind.render(score, soundFont);
    // The smaller gain wins, so the peak limit goes before the wanted loudness. An effect at -30
    // dB with its peak at -10 would need 12 dB to reach -18, but gets 7 and ends at -25.
    const double gain =
        std::min(kind.loudness + score.level - loudness(samples, kind.window), kHighestPeak - peak(samples));
    // Silence measures minus infinity in both terms, which makes the gain infinite.
    if (!std::isfinite(gain)) throw std::runtime_error("the score is silent");
    for (float& sample : samples) sample *= static_cast<float>(std::pow(10, gain / 20));
    write(samples, (content / kind.folder / source.stem()).concat(kind.extension), kind.format);
    fmt::print("{:20} {:6.2f} s  loudness {:5.1f} dB  peak {:5.1f} dB\n", source.stem().string(),
               score.seconds, loudness(samples, kind.window), peak(samples));
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: soundrender SOUNDFONT CONTENT\n");
        return 2;
    }
    const std::filesystem::path content = argv[2];
    for (const sound::Kind& kind : sound::kKinds) {
        for (const auto& entry : std::filesystem::directory_iterator(content / kind.scores)) {
            // The first score that fails ends the run with 1; files written before it stay. A
            // wrong count of arguments gives 2.
            try {
                sound::render(kind, entry.path(), content, argv[1]);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", entry.path().string(), error.what());
                return 1;
            }
        }
    }
}

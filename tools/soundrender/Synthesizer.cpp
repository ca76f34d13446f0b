/*
 * Renders a score into one stereo buffer, voices first and sweeps on top. The notes become a list
 * of key changes in order of time, and FluidSynth runs from one change to the next, filling the
 * buffer as it goes. Sweeps are computed sample by sample and added, so they have to follow the
 * voices, whose rendering overwrites what the buffer holds.
 */
#include "Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <stdexcept>

namespace sound {
namespace {

// MIDI's numbers.
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

// Sorted by its fields in the order they stand in, so at the same sample a release, with velocity
// 0, comes before a strike. The other way round, a key repeated without a gap would be let go as
// soon as it was struck.
struct KeyChange {
    size_t at;
    int velocity;  // 0 lets the key go
    int channel;
    int key;

    // NOLINTNEXTLINE(modernize-use-nullptr): there is no pointer; the check misreads a defaulted <=>.
    auto operator<=>(const KeyChange&) const = default;
};

std::vector<KeyChange> keyChanges(const Score& score) {
    std::minstd_rand touch;  // no two notes quite alike, yet the same at every rendering
    std::vector<KeyChange> changes;
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        for (const Note& note : score.voices[channel].notes) {
            changes.push_back({samplesIn(note.start), note.velocity + static_cast<int>(touch() % 11) - 5,
                               channel, note.key});
            changes.push_back({samplesIn(note.start + note.length), 0, channel, note.key});
        }
    }
    std::ranges::sort(changes);
    return changes;
}

void playVoices(const Score& score, const std::string& soundFont, Samples& out) {
    // Declared before the synth so that it is deleted after it. The options below are set before
    // the synth is created from them.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont);

    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        const Voice& voice = score.voices[channel];
        const bool drums = voice.program == Voice::kDrums;
        fluid_synth_program_select(synth.get(), channel, font, drums ? kDrumBank : 0,
                                   drums ? 0 : voice.program);
        fluid_synth_cc(synth.get(), channel, kVolumeControl, voice.volume);
        // MIDI's pan runs from 0 to 127 with 64 in the middle, so -64 becomes 0 and 63 becomes
        // 127.
        fluid_synth_cc(synth.get(), channel, kPanControl, 64 + voice.pan);
        fluid_synth_cc(synth.get(), channel, kReverbControl, voice.reverb);
    }

    size_t done = 0;
    const auto playUntil = [&](size_t end) {
        // Changes past the end of the buffer are pulled back to it and render nothing more. The
        // subtraction below is unsigned, so calls have to come in order of time.
        end = std::min(end, out.size());
        float* next = out.data() + done;
        // The length is in frames, half the count of samples; left goes to the even places and
        // right to the odd ones.
        fluid_synth_write_float(synth.get(), static_cast<int>((end - done) / kChannels), next, 0, kChannels,
                                next, 1, kChannels);
        done = end;
    };
    for (const KeyChange& change : keyChanges(score)) {
        playUntil(change.at);
        fluid_synth_noteon(synth.get(), change.channel, change.key, change.velocity);
    }
    // Renders what still sounds or rings after the last change.
    playUntil(out.size());
}

void playSweep(const Sweep& sweep, Samples& out) {
    constexpr double kLevel = 0.25;  // about that of one instrument
    constexpr double kDamping = 0.8;
    std::minstd_rand hiss;
    double phase = 0;
    double low = 0;
    double band = 0;
    const size_t first = samplesIn(sweep.start);
    for (size_t i = 0; i < samplesIn(sweep.length) && first + i < out.size(); i += kChannels) {
        const double time = static_cast<double>(i) / kChannels / kRate;
        // The angle turned in one frame. Pitch moves by equal ratios in equal times: a glide from
        // 440 to 880 hertz passes 622 halfway.
        const double turn =
            2 * std::numbers::pi * sweep.from * std::pow(sweep.to / sweep.from, time / sweep.length) / kRate;
        phase += turn;
        // A state-variable filter picks the band; narrow low bands are raised to the same loudness.
        low += turn * band;
        band += turn * (static_cast<double>(hiss() % 2001) / 1000 - 1 - low - kDamping * band);
        const double wave = sweep.noise ? band / std::sqrt(turn) : std::sin(phase);
        // A straight rise to 1 over the attack, then a curved fall that reaches 0 at the full
        // length. Halfway through the fall it stands at 0.5 to the power 2.5, about 0.18.
        const double envelope = time < sweep.attack
                                    ? time / sweep.attack
                                    : std::pow((sweep.length - time) / (sweep.length - sweep.attack), 2.5);
        for (int channel = 0; channel < kChannels; ++channel) {
            out[first + i + channel] += static_cast<float>(wave * envelope * sweep.gain * kLevel);
        }
    }
}

}  // namespace

Samples synthesize(const Score& score, double seconds, const std::string& soundFont) {
    Samples out(samplesIn(seconds));
    if (!score.voices.empty()) playVoices(score, soundFont, out);
    for (const Sweep& sweep : score.sweeps) playSweep(sweep, out);
    return out;
}

}  // namespace sound

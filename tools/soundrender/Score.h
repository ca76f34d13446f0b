#pragma once

#include <istream>
#include <vector>

namespace sound {

struct Note {
    double start;  ///< in seconds
    double length;
    int key;  ///< MIDI number; 60 is C4
    int velocity;
};

/// One instrument's line.
struct Voice {
    static constexpr int kDrums = -1;

    int program = 0;  ///< General MIDI, from 0
    int volume = 100;
    int pan = 0;  ///< -64 to 63
    int reverb = 40;
    std::vector<Note> notes;
};

/// A tone or a band of noise that glides in pitch while it swells and dies away.
struct Sweep {
    bool noise = false;
    double from = 440;  ///< in hertz
    double to = 440;
    double start = 0;
    double length = 0.1;
    double attack = 0.003;
    double gain = 1;
};

/// A piece of music or an effect. content/scores/README.md describes the text form.
struct Score {
    /// Throws std::runtime_error, naming the line, for a text that is not sound.
    static Score read(std::istream& text);

    double seconds = 0;
    double level = 0;  ///< decibels above the common loudness
    std::vector<Voice> voices;
    std::vector<Sweep> sweeps;
};

}  // namespace sound

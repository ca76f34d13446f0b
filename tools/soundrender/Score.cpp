/*
 * Turns the text of a score into voices of timed notes and a list of sweeps. Score::read cuts the
 * text into lines and words and hands them to one Reader, which picks an action by the first word.
 * The Reader carries tempo, step count and phrases from line to line, so order matters: a head
 * comes before the notes it times, a phrase before its call, a voice before its notes.
 */
#include "Score.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int kBeatsPerBar = 4;
// The synthesizer varies a velocity by up to 5 either way and takes 0 as a release, so these three
// have to stay from 6 to 122 to remain strikes within MIDI's 127.
constexpr int kPlain = 88;
constexpr int kAccented = 112;
constexpr int kSoft = 60;

using Words = std::vector<std::string>;

Words split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

/// "C4", "F#5", "Bb3", or a plain MIDI number.
int keyOf(const std::string& name) {
    // The place of a letter in this string is its distance from C in semitones, the blanks being
    // black keys. F is at 5, so F#5 gives 12 * (5 + 1) + 5 + 1 = 78.
    const size_t letter = std::string_view("C D EF G A B").find(name.front());
    if (letter == std::string_view::npos) return std::stoi(name);
    const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
    return 12 * (std::stoi(name.substr(accidental ? 2 : 1)) + 1) + static_cast<int>(letter) + accidental;
}

/// The "name=number" words of a line.
class Options {
public:
    explicit Options(const Words& words) {
        for (const std::string& word : words) {
            const Words pair = split(word, '=');
            if (pair.size() == 2) values_[pair[0]] = std::stod(pair[1]);
        }
    }

    // Removes the option it finds, so that finish(), called after the last take(), can refuse what
    // is left. An absent option leaves the value at its default.
    template <class Number>
    void take(const char* name, Number& value) {
        if (const auto entry = values_.extract(name)) value = static_cast<Number>(entry.mapped());
    }
    void finish() const {
        if (!values_.empty()) throw std::runtime_error("unknown option " + values_.begin()->first);
    }

private:
    std::map<std::string, double> values_;
};

class Reader {
public:
    void readLine(Words words) {
        const std::string command = words.front();
        if (command == "score") return readHead(Options(words));
        if (command == "voice" || command == "drums") return beginVoice(command == "drums", Options(words));
        if (command == "tone" || command == "noise") return addSweep(command == "noise", Options(words));
        if (command.back() == ':') {
            // Appending lets a phrase run over several lines. Its words are kept unread and take
            // their step length from the voice that calls them.
            Words& phrase = phrases_[command.substr(0, command.size() - 1)];
            phrase.insert(phrase.end(), words.begin() + 1, words.end());
            return;
        }
        if (score.voices.empty()) throw std::runtime_error("notes before any voice");
        play(words, transpose_);
    }

    Score score;

private:
    void readHead(Options options) {
        double bars = 0;
        options.take("tempo", tempo_);
        options.take("bars", bars);
        // Needs the tempo taken first: 8 bars at 120 last 8 * 4 * 60 / 120 = 16 seconds.
        score.seconds = bars * kBeatsPerBar * 60 / tempo_;
        options.take("seconds", score.seconds);
        options.take("level", score.level);
        options.finish();
    }

    void beginVoice(bool drums, Options options) {
        Voice& voice = score.voices.emplace_back();
        if (drums) voice.program = Voice::kDrums;
        // Going back to step 0 makes voices written one after another sound together.
        stepsPerBeat_ = 2;
        step_ = transpose_ = 0;
        hold_ = 0.95;
        options.take("program", voice.program);
        options.take("volume", voice.volume);
        options.take("pan", voice.pan);
        options.take("reverb", voice.reverb);
        options.take("steps", stepsPerBeat_);
        options.take("transpose", transpose_);
        options.take("hold", hold_);
        options.finish();
    }

    void addSweep(bool noise, Options options) {
        Sweep& sweep = score.sweeps.emplace_back();
        sweep.noise = noise;
        options.take("from", sweep.from);
        options.take("to", sweep.to);
        options.take("at", sweep.start);
        options.take("length", sweep.length);
        options.take("attack", sweep.attack);
        options.take("gain", sweep.gain);
        options.finish();
    }

    void play(const Words& words, int transpose) {
        for (const std::string& word : words) {
            if (word == "|") {
                // With 2 steps to a beat, a bar line fits at steps 0, 8, 16 and so on. It takes no
                // time itself.
                if (step_ % (stepsPerBeat_ * kBeatsPerBar) != 0)
                    throw std::runtime_error("a bar line inside a bar");
            } else if (word.front() == '$') {
                playPhrase(word.substr(1), transpose);
            } else {
                playStep(word, transpose);
            }
        }
    }

    /// "name", "name+5" or "name-2", then perhaps "*3".
    void playPhrase(const std::string& call, int transpose) {
        // "riff+5*3" splits into "riff+5" and "3": the phrase "riff", 5 semitones up, three times.
        // The shift adds to the caller's, so phrases within phrases pile theirs up.
        const Words parts = split(call, '*');
        const size_t sign = parts.at(0).find_first_of("+-");
        const auto phrase = phrases_.find(parts[0].substr(0, sign));
        if (phrase == phrases_.end()) throw std::runtime_error("unknown phrase " + call);
        if (sign != std::string::npos) transpose += std::stoi(parts[0].substr(sign));
        for (int left = parts.size() > 1 ? std::stoi(parts[1]) : 1; left > 0; --left)
            play(phrase->second, transpose);
    }

    void playStep(std::string word, int transpose) {
        std::vector<Note>& notes = score.voices.back().notes;
        const double length = 60 / tempo_ / stepsPerBeat_;
        if (word == "-") {
            // A tie adds a whole step: at tempo 120, 2 steps to a beat and a hold of 0.95, a note
            // grows from 0.2375 to 0.4875 seconds. sounding_ may still count a chord of the voice
            // before, hence the bound by this voice's notes.
            for (size_t i = 1; i <= std::min(sounding_, notes.size()); ++i)
                notes[notes.size() - i].length += length;
        } else {
            const int velocity = word.back() == '!' ? kAccented : word.back() == '?' ? kSoft : kPlain;
            if (velocity != kPlain) word.pop_back();
            const Words keys = word == "." ? Words() : split(word, ',');
            for (const auto& key : keys)
                notes.push_back({step_ * length, length * hold_, keyOf(key) + transpose, velocity});
            // A rest leaves 0 here, so a tie after it lengthens nothing.
            sounding_ = keys.size();
        }
        ++step_;
    }

    std::map<std::string, Words> phrases_;
    double tempo_ = 120;
    double hold_ = 1;
    int stepsPerBeat_ = 2;
    int transpose_ = 0;
    int step_ = 0;
    size_t sounding_ = 0;  // how many notes a tie lengthens
};

}  // namespace

Score Score::read(std::istream& text) {
    Reader reader;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        try {
            Words words = split(line.substr(0, line.find("//")), ' ');
            if (!words.empty()) reader.readLine(std::move(words));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    if (reader.score.seconds <= 0) throw std::runtime_error("the score has no length");
    return reader.score;
}

}  // namespace sound

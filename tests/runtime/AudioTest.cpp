/*
 * Plays music and sounds through the runtime's audio interface, on the harness's recording device
 * and on SDL's mixer, the latter with a working driver and with none. The fixture writes one
 * playable and one unplayable file before a test starts, and the mixer tests swap the audio
 * service before they play anything. Music errors reach a shared counter, so a test can tell a
 * reported failure from silence.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/audio/Music.h"
#include "runtime/audio/Sound.h"
#include "runtime/sdl/MixerOutput.h"
#include "support/Harness.h"

namespace {

/// Three seconds of a constant level: 8 kHz, mono, 16 bits.
std::string waveFile() {
    constexpr std::uint32_t kBytes = 48'000;
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), 4 * values.size());
    };
    // The RIFF size counts what follows its own field: 4 + 24 + 8 bytes of headers and then the
    // samples. In the packed words the low half comes first, so 0x0010'0002 gives 2 bytes a frame
    // and 16 bits a sample.
    return "RIFF" + words({36 + kBytes}) + "WAVEfmt " + words({16, 0x0001'0001, 8000, 16000, 0x0010'0002}) +
           "data" + words({kBytes}) + std::string(kBytes, '\x10');
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        support::writeFile(good, waveFile());
        support::writeFile(damaged, "no sound at all");
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    void useDriver(const char* name) {
        // SDL reads this variable when it opens audio, so it has to be set before the output is
        // made.
        setenv("SDL_AUDIODRIVER", name, 1);
        rt::provide<rt::AudioOutput>(rt::make<rt::MixerOutput>());
    }

    support::Harness harness;
    const rt::Path good = rt::storagePath("good.wav");
    const rt::Path damaged = rt::storagePath("damaged.wav");
    int errors = 0;
    const rt::Callback countError = [this] { ++errors; };
};

TEST_F(AudioTest, AReplacedChannelNoLongerControlsTheStream) {
    const rt::Music music(good, nullptr, countError);
    const auto first = music.play(500);
    first->setVolume(0.25);
    harness.advance(1);
    const auto second = music.play();
    first->setVolume(0);
    first->stop();
    // The replaced channel keeps the place it had reached: 500 ms plus the one second that was
    // played.
    EXPECT_EQ(first->position(), 1500);
    EXPECT_EQ(harness.device().music, "good");
    EXPECT_EQ(harness.device().musicVolume, 1);
}

TEST_F(AudioTest, TheMixerSeeksOverlapsEffectsAndShrugsOffDamagedFiles) {
    useDriver("dummy");
    rt::Music(damaged, nullptr, countError).play();
    const auto channel = rt::Music(good, nullptr, countError).play(1000, std::numeric_limits<int>::max());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_GE(channel->position(), 1000);
    channel->stop();
    EXPECT_FALSE(Mix_PlayingMusic());

    // Two of the four can be played. The damaged sounds do not add to `errors`, and together with
    // the damaged music they leave a single log line.
    for (const rt::Path& file : {good, damaged, good, damaged}) rt::Sound(file).play();
    EXPECT_EQ(Mix_Playing(-1), 2);
    harness.frames();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(harness.log().size(), 1u);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsAccepted) {
    useDriver("none-such");
    const auto channel = rt::Music(good, nullptr, countError).play();
    channel->setVolume(0.5);
    channel->stop();
    rt::Sound(good).play();
    harness.frames();
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(harness.logged("playing silently"));
}

}  // namespace

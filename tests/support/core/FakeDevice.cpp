/*
 * Stands in for the sound output and the desktop by writing what the game asks of them into a
 * `FakeDevice`, where a test reads it. The services belong to the application scope and hold a
 * reference to the device, so its notes run on over several scopes.
 */
#include "support/FakeDevice.h"

#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/device/DeviceHost.h"
#include "runtime/device/StandIns.h"

namespace support {
namespace {

class FakeAudio : public rt::AudioOutput {
public:
    explicit FakeAudio(FakeDevice& device) : device_(device) {}
    // The track ends with the scope, and this writes to the device, which must therefore still
    // exist.
    ~FakeAudio() override { device_.music.clear(); }

    void playEffect(const rt::Path& file) override { device_.sounds.push_back(file.stem()); }
    // Looks at the real disk, so a track whose file does not exist is refused.
    bool canStream(const rt::Path& file) override { return rt::fileExists(file); }
    void startMusic(const rt::Path& file, double positionMillis, int) override {
        device_.music = file.stem();
        device_.musicStartedFrom = positionMillis;
        // `music` holds just the current track, so the start is noted here as well and can be
        // checked after a stop.
        device_.calls.push_back("music " + device_.music);
        startedAt_ = rt::millis();
    }
    void stopMusic() override { device_.music.clear(); }
    void setMusicVolume(double volume) override { device_.musicVolume = volume; }
    double musicPosition() override {
        // A track started at 5000 ms reads 6500 once the clock has moved on by 1500 ms. Stopping
        // does not halt the count.
        return device_.musicStartedFrom + static_cast<double>(rt::millis() - startedAt_);
    }

private:
    FakeDevice& device_;
    std::int64_t startedAt_ = 0;
};

class FakeHost : public rt::DeviceHost {
public:
    explicit FakeHost(FakeDevice& device) : device_(device) {}

    std::string operatingSystem() override { return device_.operatingSystem; }
    std::vector<std::string> hardwareAddresses() override { return device_.hardwareAddresses; }
    bool openInBrowser(const std::string& url) override {
        device_.calls.push_back("openUrl " + url);
        return true;
    }
    // The first argument is dropped, and a newer notification replaces the action of the one
    // before.
    void showNotification(const std::string&, const std::string& body, rt::Callback onAction) override {
        device_.calls.push_back("notification " + body);
        device_.actOnNotification = std::move(onAction);
    }
    void beginTextInput(double, double, double, double) override { device_.typing = true; }
    void endTextInput() override { device_.typing = false; }

private:
    FakeDevice& device_;
};

}  // namespace

void FakeDevice::provideServices() {
    rt::provide<rt::AudioOutput>(rt::make<FakeAudio>(*this));
    rt::provide<rt::DeviceHost>(rt::make<FakeHost>(*this));
    // The callback keeps a pointer to this object, which must not be moved or destroyed while the
    // scope lives.
    rt::provideStandIns([this](const std::string& call) { calls.push_back(call); });
}

// With the prefix "analytics ", the call "analytics missionBegin 7" comes back as "missionBegin
// 7". The order is kept, and an empty prefix returns the whole list.
std::vector<std::string> FakeDevice::callsTo(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& call : calls) {
        if (call.starts_with(prefix)) matching.push_back(call.substr(prefix.size()));
    }
    return matching;
}

}  // namespace support

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Files.h"
#include "runtime/core/Scope.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "support/FakeDevice.h"

namespace support {

/// A folder under the system's temporary one that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const rt::Path& path() const { return path_; }

private:
    rt::Path path_;
};

/// Writes a file and the folders above it.
void writeFile(const rt::Path& path, std::string_view bytes);
/// Links everything under `from` into `to`, but for the one file `left` below it.
void mirrorWithout(const rt::Path& from, const rt::Path& to, const rt::Path& left);
/// A launch that takes `folder` for what ships.
rt::Callback shippingFrom(rt::Path folder);

struct HarnessOptions {
    int width = 640;
    int height = 960;
    std::uint64_t seed = 1;
    /// The player's settings.json, if any.
    std::string settings;
    /// Runs in each new application scope.
    rt::Callback launch;
    /// False leaves time to prepare the folders before `start`.
    bool startAtOnce = true;
};

/// Runs the runtime without a display, a sound device or real time, over temporary folders. Whatever is
/// reported missing fails the test unless it was expected.
class Harness {
public:
    /// 2026-03-10 12:00 in the harness's time zone, UTC+8.
    static constexpr std::int64_t kStartTime = 1'773'115'200'000;

    explicit Harness(HarnessOptions options = {});
    virtual ~Harness();

    // Runs. Nodes and singletons of a run must not be used after it has ended.
    void start();
    /// Closes the application as the window does, with its "exiting" event.
    void quit();
    /// Ends the run as a kill does: without any event, and with nothing more written to the disk.
    void kill();
    /// `quit`, then `start`.
    void restart();
    bool running() const { return scope_ != nullptr; }
    const rt::Folders& folders() const { return folders_; }
    /// Takes effect at the next start.
    HarnessOptions& options() { return options_; }

    // Time. Sixty frames are exactly one second.
    void frames(int count = 1);
    void advance(double seconds);
    /// One frame that takes this long.
    void jump(double seconds);
    /// Runs frames until the condition holds; false when it has not within the limit.
    bool advanceUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// Moves the wall clock alone, also between runs.
    void shiftWallClock(double seconds) { wallOffset_ += static_cast<std::int64_t>(seconds * 1000); }

    // Input, in screen pixels, through the runtime's own input path. Only `tap` and `drag` let frames pass.
    void hover(rt::Point at);
    void press(rt::Point at);
    void moveTo(rt::Point at) { hover(at); }
    void release(rt::Point at);
    /// Down, one frame, up, one frame.
    void tap(rt::Point at);
    /// Taps the middle of the node, whatever lies there. Null fails the test.
    void tap(const rt::Node* node);
    void tap(const rt::Ptr<rt::Node>& node) { tap(node.get()); }
    void drag(rt::Point from, rt::Point to, int steps = 4);
    void pressKey(int keyCode);
    void type(const std::string& text);
    void setActive(bool active);

    /// Taps a button of the two-button dialog. Fails the test when none is showing.
    void answerAlert(bool confirm);

    // Real HTTP and file writes, while the clock stands still so that nothing times out. After ten real
    // seconds in vain the test fails.
    /// Until every request and write has ended, also those that their callbacks start.
    void awaitIo();
    void awaitIo(const std::function<bool()>& condition);

    /// The shown nodes of both stages, or of `root`, that pass the test, in drawing order.
    std::vector<rt::Node*> findNodes(const std::function<bool(rt::Node&)>& test,
                                     rt::Node* root = nullptr) const;
    template <class T>
    std::vector<T*> findAll(rt::Node* root = nullptr) const {
        std::vector<T*> found;
        for (rt::Node* node : findNodes([](rt::Node& each) { return dynamic_cast<T*>(&each); }, root)) {
            found.push_back(dynamic_cast<T*>(node));
        }
        return found;
    }
    /// The topmost shown node of a class, or null.
    template <class T>
    T* find(rt::Node* root = nullptr) const {
        const auto all = findAll<T>(root);
        return all.empty() ? nullptr : all.back();
    }
    /// The topmost shown node of that name, or null. A text is named after what it says.
    rt::Node* find(std::string_view name, rt::Node* root = nullptr) const;
    static rt::Point centerOf(const rt::Node& node) { return node.getBounds(nullptr).center(); }

    rt::Bitmap screenshot();
    /// How many draw calls the screen takes now.
    int drawCalls();
    void loseGpuContext();

    /// The sounds played and the device calls made, over all runs.
    FakeDevice& device() { return device_; }
    /// The debug log, over all runs.
    std::vector<std::string>& log() { return log_; }
    bool logged(std::string_view part) const;
    /// Reports of missing things that hold this text are no failure.
    void expectMissing(std::string part) { expectedMissing_.push_back(std::move(part)); }

private:
    class ManualClock;
    class RecordedLog;

    /// Ends the run without any event; what its objects write as they go lands.
    void end();

    HarnessOptions options_;
    TempFolder home_;
    rt::Folders folders_;
    FakeDevice device_;
    std::vector<std::string> log_;
    std::vector<std::string> missing_;  // "picture embedded/x.png"
    std::vector<std::string> expectedMissing_;
    std::int64_t millis_ = 0;  // since this run began
    std::int64_t frame_ = 0;
    std::int64_t wallOffset_ = 0;
    int runs_ = 0;
    std::unique_ptr<rt::Scope> scope_;
};

}  // namespace support

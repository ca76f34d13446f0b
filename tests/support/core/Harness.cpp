#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/SystemClock.h"
#include "runtime/display/Screen.h"
#include "runtime/sdl/OffscreenGpu.h"

// The leak checker's own record of the thread storage that a loaded library makes on demand, as the GPU
// driver does, can be read wrong at exit, and its scan then crashes after a test that passed. Left
// unrecorded, that storage is not searched for pointers, which can only add reports of leaks, never hide one.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace support {
namespace {

rt::Screen& screen() {
    return rt::service<rt::Screen>();
}

/// One renderer for the whole process, never closed: opening it is slow, and a driver that is unloaded leaves
/// memory behind that the leak checker would blame on us.
rt::Ptr<rt::Gpu> sharedGpu() {
    static const auto* const gpu = new rt::Ptr<rt::Gpu>(rt::make<rt::OffscreenGpu>());
    return *gpu;
}

void collect(rt::Node& node, const std::function<bool(rt::Node&)>& test, std::vector<rt::Node*>& found) {
    if (!node.visible()) return;
    if (test(node)) found.push_back(&node);
    if (const auto* container = dynamic_cast<rt::Container*>(&node)) {
        for (const auto& child : container->children()) collect(*child, test, found);
    }
}

/// The regular files below a folder and their bytes: what is on the disk at one moment. Larger files are
/// the tests' own damage, sparse and far past anything that the game writes, and are left out.
using FolderImage = std::map<rt::Path, std::string>;
constexpr std::uintmax_t kLargestImaged = 64 << 20;

FolderImage imageOf(const rt::Path& folder) {
    FolderImage image;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->symlink_status().type() != std::filesystem::file_type::regular) continue;
        if (auto bytes = rt::readFile(entry->path(), kLargestImaged))
            image.emplace(entry->path(), std::move(*bytes));
    }
    return image;
}

/// Puts the folder back as the image has it: what was written since is undone, what was removed comes back.
/// Each name is given a file of its own, since two names that the run left on one file would otherwise
/// overwrite each other.
void restore(const rt::Path& folder, const FolderImage& image) {
    const FolderImage now = imageOf(folder);
    std::error_code ignored;
    for (const auto& [path, bytes] : now) {
        if (!image.contains(path)) std::filesystem::remove(path, ignored);
    }
    for (const auto& [path, bytes] : image) {
        const auto found = now.find(path);
        if (found != now.end() && found->second == bytes) continue;
        std::filesystem::remove(path, ignored);
        writeFile(path, bytes);
    }
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmarsh-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const rt::Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void mirrorWithout(const rt::Path& from, const rt::Path& to, const rt::Path& left) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const rt::Path name = entry.path().filename();
        if (name != *left.begin()) {
            std::filesystem::create_symlink(entry.path(), to / name);
        } else if (left != name) {
            mirrorWithout(entry.path(), to / name, left.lexically_relative(name));
        }
    }
}

rt::Callback shippingFrom(rt::Path folder) {
    return [folder = std::move(folder)] {
        rt::Folders folders = rt::service<rt::Folders>();
        folders.application = folder;
        rt::provide(rt::make<rt::Folders>(folders));
    };
}

class Harness::ManualClock : public rt::Clock {
public:
    explicit ManualClock(const Harness& harness) : harness_(harness) {}

    std::int64_t millis() const override { return harness_.millis_; }
    std::int64_t wallMillis() const override { return kStartTime + harness_.wallOffset_ + harness_.millis_; }
    int utcOffset(std::int64_t /*wallMillis*/) const override { return 8 * 3600; }

private:
    const Harness& harness_;
};

class Harness::RecordedLog : public rt::LogSink {
public:
    explicit RecordedLog(Harness& harness) : harness_(harness) {}

    void write(std::string_view line) override { harness_.log_.emplace_back(line); }
    void missing(std::string_view kind, std::string_view name) override {
        harness_.missing_.push_back(fmt::format("{} {}", kind, name));
        LogSink::missing(kind, name);
    }

private:
    Harness& harness_;
};

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      folders_{rt::Folders::findApplicationFolder("quillmarsh"), home_.path() / "storage",
               home_.path() / "config"} {
    std::filesystem::create_directories(folders_.storage);
    if (options_.startAtOnce) start();
}

Harness::~Harness() {
    kill();
    for (const std::string& report : std::set(missing_.begin(), missing_.end())) {
        const auto covers = [&](const std::string& part) { return report.find(part) != std::string::npos; };
        if (std::ranges::none_of(expectedMissing_, covers)) ADD_FAILURE() << "missing " << report;
    }
}

void Harness::start() {
    kill();
    if (!options_.settings.empty()) writeFile(folders_.config / "settings.json", options_.settings);
    scope_ = std::make_unique<rt::Scope>();
    rt::provide<rt::Folders>(rt::make<rt::Folders>(folders_));
    rt::provide<rt::Clock>(rt::make<ManualClock>(*this));
    rt::provide<rt::RandomSource>(rt::make<rt::SystemRandom>(options_.seed + runs_++));
    rt::provide<rt::LogSink>(rt::make<RecordedLog>(*this));
    device_.provideServices();
    rt::provide<rt::Gpu>(sharedGpu());
    rt::provide<rt::Screen>(rt::make<rt::Screen>(options_.width, options_.height));
    if (options_.launch) options_.launch();
}

void Harness::quit() {
    if (running()) rt::Application::getInstance().close();
    end();
}

void Harness::kill() {
    // Nothing that the run would still write, as its objects go, reaches the disk: not a write held for
    // later, nor one that a thread has not finished.
    if (!running()) return end();
    const FolderImage written = imageOf(home_.path());
    end();
    restore(home_.path(), written);
}

void Harness::end() {
    scope_.reset();
    device_.actOnNotification = nullptr;
    device_.music.clear();
    wallOffset_ += std::exchange(millis_, 0);
    frame_ = 0;
}

void Harness::restart() {
    quit();
    start();
}

void Harness::frames(int count) {
    const auto startOf = [](std::int64_t frame) { return frame * 1000 / rt::Stage::kFrameRate; };
    for (int i = 0; i < count; ++i, ++frame_) {
        millis_ += startOf(frame_ + 1) - startOf(frame_);
        screen().step();
    }
}

void Harness::advance(double seconds) {
    frames(static_cast<int>(std::ceil(seconds * rt::Stage::kFrameRate - 1e-6)));
}

void Harness::jump(double seconds) {
    millis_ += std::llround(seconds * 1000);
    screen().step();
}

bool Harness::advanceUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int left = static_cast<int>(limitSeconds * rt::Stage::kFrameRate); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void Harness::hover(rt::Point at) {
    screen().pointerMove(at);
}

void Harness::press(rt::Point at) {
    screen().pointerDown(at);
}

void Harness::release(rt::Point at) {
    screen().pointerUp(at);
}

void Harness::tap(rt::Point at) {
    press(at);
    frames();
    release(at);
    frames();
}

void Harness::tap(const rt::Node* node) {
    ASSERT_NE(node, nullptr) << "there is no such node to tap";
    tap(centerOf(*node));
}

void Harness::drag(rt::Point from, rt::Point to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        frames();
        moveTo(from + (to - from) * (static_cast<double>(step) / steps));
    }
    release(to);
    frames();
}

void Harness::pressKey(int keyCode) {
    rt::Application::getInstance().pressKey(keyCode);
}

void Harness::type(const std::string& text) {
    rt::Application::getInstance().dispatchEvent(rt::TextEvent(rt::TextEvent::TEXT_INPUT, text));
}

void Harness::setActive(bool active) {
    rt::Application::getInstance().setActive(active);
}

std::vector<rt::Node*> Harness::findNodes(const std::function<bool(rt::Node&)>& test, rt::Node* root) const {
    std::vector<rt::Node*> found;
    collect(root ? *root : rt::stage(), test, found);
    if (!root) collect(rt::nativeStage(), test, found);
    return found;
}

rt::Node* Harness::find(std::string_view name, rt::Node* root) const {
    const auto all = findNodes([name](rt::Node& node) { return node.name() == name; }, root);
    return all.empty() ? nullptr : all.back();
}

rt::Bitmap Harness::screenshot() {
    return screen().capture();
}

int Harness::drawCalls() {
    return static_cast<int>(screen().paint().batches.size());
}

bool Harness::logged(std::string_view part) const {
    return std::ranges::any_of(
        log_, [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

void Harness::loseGpuContext() {
    static_cast<rt::OffscreenGpu&>(rt::service<rt::Gpu>()).opened().contextLost();
}

}  // namespace support

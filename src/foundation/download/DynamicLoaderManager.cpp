#include "foundation/download/DynamicLoaderManager.h"

#include "foundation/download/FileLoader.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/store/AsyncWriter.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/Settings.h"

namespace foundation {
namespace {

constexpr int kMostRefetches = 2;

}  // namespace

DynamicLoaderManager& DynamicLoaderManager::getInstance() {
    return rt::scoped<DynamicLoaderManager>();
}

std::string DynamicLoaderManager::SERVER_URL() {
    return rt::settings().serverUrl("/ZBTL/client/demo/mobile_res/");
}

void DynamicLoaderManager::addURL(const std::string& name, std::string url, Check check) {
    if (!rt::isBareFileName(name))
        return rt::log("[DynamicLoaderManager] \"{}\" is not a bare file name", name);
    queue_.put(name, {std::move(url), std::move(check)});
}

void DynamicLoaderManager::loadNext() {
    if (std::exchange(running_, true)) return;
    if (isEmpty()) {
        rt::post(this, [this] { fetch(); });
    } else {
        fetch();
    }
}

void DynamicLoaderManager::fetch() {
    if (isEmpty()) return end(true);
    const std::string name = queue_.keys().front();
    const std::string& url = queue_.get(name)->url;
    rt::log("Dynamicload--- {}", url);

    const auto onLoaded = [this, name](const FileLoader& loader) {
        if (loader.allSucceeded()) write(name, loader.getContent(0)->bytes);
    };
    loader_ = FileLoader::load({.urls = {url},
                                .callback = rt::guard(this, onLoaded),
                                .failedFun = rt::guard(this, [this] { end(false); }),
                                .types = FileLoader::TYPE_BINARY});
}

void DynamicLoaderManager::write(const std::string& name, const std::string& bytes) {
    const Check& check = queue_.get(name)->check;
    if (const std::string problem = check ? check(bytes) : ""; !problem.empty()) return giveUp(name, problem);
    rt::AsyncWriter::getInstance().write(this, rt::storagePath(name), bytes,
                                         [this, name](std::error_code error) { onWritten(name, error); });
    rt::log("DynamicloadComplete--- {}", name);
}

void DynamicLoaderManager::onWritten(const std::string& name, std::error_code error) {
    if (!running_) return;  // given up while the file was being written
    if (error) {
        if (refetches_++ == kMostRefetches) return giveUp(name, error.message());
    } else {
        refetches_ = 0;
        queue_.remove(name);
        rt::log("DynamicWriteComplete--- {}", name);
    }
    fetch();
}

void DynamicLoaderManager::giveUp(const std::string& name, std::string_view reason) {
    rt::log("[DynamicLoaderManager] {} is not stored: {}", name, reason);
    end(false);
}

void DynamicLoaderManager::giveUpAfter(double seconds) {
    deadline_ = rt::delayedCall(this, seconds, [this, seconds] { onTimeUp(seconds); });
}

void DynamicLoaderManager::onTimeUp(double seconds) {
    if (!running_) return;
    const std::string name = isEmpty() ? "" : queue_.keys().front();
    rt::log("[DynamicLoaderManager] {} has not arrived within {} s and is given up, with the files after it",
            name, seconds);
    if (const rt::Ptr<FileLoader> loader = std::exchange(loader_, nullptr)) loader->close();
    end(false);
}

void DynamicLoaderManager::end(bool succeeded) {
    running_ = false;
    refetches_ = 0;
    loader_ = nullptr;
    deadline_.cancel();
    const rt::Callback complete = std::exchange(onComplete_, {});
    const rt::Callback fail = std::exchange(onFail_, {});
    if (const rt::Callback& outcome = succeeded ? complete : fail) outcome();
}

}  // namespace foundation

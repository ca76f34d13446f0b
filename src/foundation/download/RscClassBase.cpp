/*
 * Answers a request for several classes from those at hand and downloads the rest through
 * `ResouceLoader`. An incomplete request waits in `waiting_` under a fresh key, which travels with
 * each file in its `LoadParams`. `onLibraryFile()` uses that key and the position `rd` to fill the
 * gaps, and calls back when none is left.
 */
#include "foundation/download/RscClassBase.h"

#include <algorithm>

#include "foundation/download/ResouceLoader.h"
#include "foundation/download/UUID.h"
#include "runtime/core/Log.h"

namespace foundation {

RscClassBase::RscClassBase() {
    ResouceLoader::getInstance().addEventListener(RscEvent::LOAD_QMV_COMPLETE, this,
                                                  &RscClassBase::onLibraryFile);
}

void RscClassBase::getMultiTypeClasses(const std::vector<std::string>& ids, const std::vector<int>& types,
                                       Callback callBack) {
    if (ids.size() != types.size()) {
        return rt::log(" [ RscClassManager ] LengthError : idArry's length = {} typeArry's length = {}",
                       ids.size(), types.size());
    }
    std::vector<RscClass> classes;
    ResouceLoader::LibraryFiles files;
    std::string key;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A missing class still takes its slot, so positions match the ids: if only the second of
        // three is missing, its file carries `rd` 1.
        if (classes.emplace_back(getClassByIdType(ids[i], types[i]))) continue;
        if (key.empty()) key = UUID::create();
        files.emplace_back(getUrlByIdType(ids[i], types[i]), LoadParams{ids[i], types[i], key, i});
    }
    if (files.empty()) return callBack(ids, classes);
    // Stored before loading starts, so that a finished file finds its request.
    waiting_[key] = {ids, std::move(classes), std::move(callBack)};
    ResouceLoader::getInstance().loadQMV(files);
}

void RscClassBase::onLibraryFile(RscEvent& event) {
    const auto* params = std::any_cast<LoadParams>(&event.record);
    if (!event.params || !params) return;
    RscClass loaded = getLoadedQMVClass(*event.params, *params);
    if (!loaded) return rt::log(" [ RscClassManager ] ClassError : getLoaderContent as Class Error ! ");

    const auto found = waiting_.find(params->key);
    if (found == waiting_.end()) return;
    found->second.classes[params->rd] = std::move(loaded);
    if (std::ranges::any_of(found->second.classes, std::logical_not())) return;
    // Taken out before the call, so the callback may make new requests freely.
    const Request request = std::move(waiting_.extract(found).mapped());
    request.callBack(request.ids, request.classes);
}

}  // namespace foundation

#pragma once

#include <any>
#include <string>

#include "runtime/core/Event.h"
#include "runtime/net/LoaderQueue.h"

namespace foundation {

/// Something that `ResouceLoader` has finished: a file, a group, or its whole group phase.
class RscEvent : public rt::Event {
public:
    static constexpr std::string_view LOAD_IMG_COMPLETE = "loadImageComplete";
    static constexpr std::string_view ALL_COMPLETE = "loadComplete";
    static constexpr std::string_view LOAD_QMV_COMPLETE = "loadQmvComplete";
    static constexpr std::string_view APPEND_MAP = "appendMap";
    static constexpr std::string_view APPEND_EXPLAIN = "appendExplain";
    static constexpr std::string_view APPEND_CLOUD = "appendCloud";
    static constexpr std::string_view GROUP_MAP = "groupMap";
    static constexpr std::string_view GROUP_EXPLAIN = "groupExplain";

    explicit RscEvent(std::string_view type, const rt::Loader* file = nullptr, std::any request = {})
        : Event(type), params(file), record(std::move(request)) {}

    /// The finished file, or null.
    const rt::Loader* params;
    /// The request record that was queued with it.
    std::any record;
};

/// The request record of a library file: which class of which request it is for.
struct LoadParams {
    std::string id;
    int type = 0;
    std::string key;
    /// The position of the class in its request.
    std::size_t rd = 0;
};

}  // namespace foundation

#pragma once

#include <optional>
#include <vector>

namespace data {

/// The goods ids of each level's super items, as its level file first gave them in this run.
struct SuperItemKit {
    /// Keeps the `id` of each entry, unless the level has a list already.
    template <class Entry>
    static void setSingleData(int level, const std::vector<Entry>& entries) {
        std::vector<int> ids;
        ids.reserve(entries.size());
        for (const Entry& entry : entries) ids.push_back(entry.id);
        keep(level, std::move(ids));
    }
    /// Forgets the level's list.
    static void setSingleData(int level, std::nullopt_t);

    /// The level's list, or null.
    static const std::vector<int>* getSuperItemByLevel(int level);

private:
    static void keep(int level, std::vector<int> ids);
};

}  // namespace data

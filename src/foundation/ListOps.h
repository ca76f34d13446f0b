#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace foundation {

/// The list operations that `Util` and `LumoUtil` both offer.
struct ListOps {
    /// Appends every item.
    template <class T>
    static void ConCatArray(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
    }

    /// Appends each item that the list does not hold yet.
    template <class T>
    static void MergeArray(std::vector<T>& list, const std::vector<T>& items) {
        for (const T& item : items) {
            if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
        }
    }

    /// Removes the first occurrence; false when there is none.
    template <class T, class Value>
    static bool RemoveElement(std::vector<T>& list, const Value& value) {
        const auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end()) return false;
        list.erase(found);
        return true;
    }

    /// A pointer to the first value that passes the test, or null.
    template <class Values, class Test>
    static auto* FindIf(Values& values, Test test) {
        const auto found = std::find_if(std::begin(values), std::end(values), test);
        return found == std::end(values) ? nullptr : &*found;
    }

    template <class Values, class Test>
    static bool IsContains(const Values& values, Test test) {
        return FindIf(values, test) != nullptr;
    }
};

}  // namespace foundation

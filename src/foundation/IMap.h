#pragma once

#include <concepts>
#include <cstddef>

namespace foundation {

/// The contract of an insertion-ordered map from `Key` to `Value`.
template <class Map, class Key, class Value>
concept IMap = requires(Map map, const Key& key, const Value& value) {
    map.clear();
    { map.containsKey(key) } -> std::same_as<bool>;
    { map.containsValue(value) } -> std::same_as<bool>;
    { *map.get(key) } -> std::convertible_to<const Value&>;
    map.put(key, value);
    map.remove(key);
    { map.size() } -> std::same_as<std::size_t>;
    { map.isEmpty() } -> std::same_as<bool>;
    { *map.values().begin() } -> std::convertible_to<const Value&>;
    { *map.keys().begin() } -> std::convertible_to<const Key&>;
};

}  // namespace foundation

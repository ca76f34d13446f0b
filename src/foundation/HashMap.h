#pragma once

#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/IMap.h"

namespace foundation {

/// A hashed map that remembers the order in which its keys were first stored.
template <class Key, class Value>
class HashMap {
public:
    HashMap() = default;
    HashMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) put(key, value);
    }

    void clear() {
        entries_.clear();
        keys_.clear();
    }

    bool containsKey(const Key& key) const { return entries_.contains(key); }
    bool containsValue(const Value& value) const { return getKey(value).has_value(); }

    /// The stored value, or null.
    const Value* get(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }
    Value* get(const Key& key) { return const_cast<Value*>(std::as_const(*this).get(key)); }

    /// A copy of the stored value, or `fallback`.
    Value getOr(const Key& key, Value fallback = {}) const {
        const Value* value = get(key);
        return value ? *value : fallback;
    }

    /// The first key that holds the value.
    std::optional<Key> getKey(const Value& value) const {
        for (const Key& key : keys_) {
            if (entries_.at(key) == value) return key;
        }
        return std::nullopt;
    }

    /// Returns the value that was replaced; a present key keeps its place.
    std::optional<Value> put(const Key& key, Value value) {
        if (Value* present = get(key)) return std::exchange(*present, std::move(value));
        entries_.emplace(key, std::move(value));
        keys_.push_back(key);
        return std::nullopt;
    }

    /// By value, since the key may be one of `keys()`.
    void remove(Key key) {
        if (entries_.erase(key) > 0) std::erase(keys_, key);
    }

    /// Replaces the whole content by that of the other map.
    template <IMap<Key, Value> Map>
    void putAll(const Map& other) {
        HashMap copy;
        for (const Key& key : other.keys()) copy.put(key, *other.get(key));
        *this = std::move(copy);
    }

    std::size_t size() const { return keys_.size(); }
    bool isEmpty() const { return keys_.empty(); }

    /// Copies of the values, in key order.
    std::vector<Value> values() const {
        std::vector<Value> result;
        result.reserve(keys_.size());
        for (const Key& key : keys_) result.push_back(entries_.at(key));
        return result;
    }

    /// The map's own key list, which shows later changes.
    const std::vector<Key>& keys() const { return keys_; }

    bool operator==(const HashMap& other) const { return keys_ == other.keys_ && entries_ == other.entries_; }

private:
    std::unordered_map<Key, Value> entries_;
    std::vector<Key> keys_;
};

}  // namespace foundation

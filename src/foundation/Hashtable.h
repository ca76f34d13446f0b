#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace foundation {

/// An ordered table with text keys, reached by position as well as by key.
template <class Value>
class Hashtable {
public:
    bool containsKey(const std::string& key) const { return entries_.contains(key); }

    /// Returns the given value, not the one it replaced.
    Value put(const std::string& key, Value value) {
        if (entries_.insert_or_assign(key, value).second) keys_.push_back(key);
        return value;
    }

    void remove(const std::string& key) {
        if (entries_.erase(key) > 0) std::erase(keys_, key);
    }

    /// With `autoPut` an absent key keeps the default, but does not join the key order.
    Value get(const std::string& key, Value defaultValue = {}, bool autoPut = false) {
        return getInstance(
            key, [&] { return defaultValue; }, autoPut);
    }

    /// As `get`, with a default that is made only when it is needed.
    template <std::invocable Factory>
    Value getInstance(const std::string& key, Factory makeDefault, bool autoPut = false) {
        if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
        Value made = makeDefault();
        if (autoPut) entries_.emplace(key, made);
        return made;
    }

    /// A table of the ordered keys alone.
    Hashtable clone() const {
        Hashtable copy;
        for (const std::string& key : keys_) copy.put(key, entries_.at(key));
        return copy;
    }

    std::vector<std::string> getKeys() const { return keys_; }
    std::vector<std::string> getKeysArray() const { return keys_; }

    std::optional<std::string> getKey(int index) const {
        if (!inRange(index)) return std::nullopt;
        return keys_[index];
    }

    std::optional<Value> getValue(int index) const {
        if (!inRange(index)) return std::nullopt;
        return entries_.at(keys_[index]);
    }

    void putValue(int index, Value value) {
        if (inRange(index)) entries_.at(keys_[index]) = std::move(value);
    }

    std::vector<Value> getValuesArray() const {
        std::vector<Value> values;
        for (const std::string& key : keys_) values.push_back(entries_.at(key));
        return values;
    }

    /// The first key that holds the value.
    std::optional<std::string> getKeyByValue(const Value& value) const {
        for (const std::string& key : keys_) {
            if (entries_.at(key) == value) return key;
        }
        return std::nullopt;
    }

    int length() const { return static_cast<int>(keys_.size()); }

private:
    bool inRange(int index) const { return index >= 0 && index < length(); }

    std::unordered_map<std::string, Value> entries_;
    std::vector<std::string> keys_;
};

}  // namespace foundation

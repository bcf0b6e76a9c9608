#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/layer.h"
#include "engine/types/value_type.h"

namespace core {

/// A map that is walked in the order in which its keys were added. With text keys it can be a field of an asset.
template <class K, class V>
class Dictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// Adds the key with a default value if it is missing.
    V& operator[](const K& key) {
        const auto [position, added] = _positions.try_emplace(key, _entries.size());
        if (added) _entries.emplace_back(key, V{});
        return _entries[position->second].second;
    }

    /// Null when the key is missing. Adding or erasing may move the value.
    template <class Key>
    const V* Find(const Key& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    template <class Key>
    V* Find(const Key& key) {
        return const_cast<V*>(std::as_const(*this).Find(key));
    }
    template <class Key>
    V ValueOr(const Key& key, V fallback = {}) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }
    template <class Key>
    bool contains(const Key& key) const {
        return _positions.contains(key);
    }

    template <class Key>
    bool erase(const Key& key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) return false;
        const std::size_t gap = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(gap));
        for (auto& [other, position] : _positions) position -= position > gap;
        return true;
    }
    void clear() { *this = {}; }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    /// Values may be changed through these, keys may not.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const Dictionary& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::map<K, std::size_t, std::less<>> _positions;
};

}  // namespace core

template <class V>
struct engine::ValueCodec<core::Dictionary<std::string, V>> {
    using Value = core::Dictionary<std::string, V>;

    static std::string Name() { return ValueCodec<NamedList<V>>::Name(); }
    static void Read(Value& values, const JsonValue& json, ValueReader& reader) {
        values.clear();
        for (const auto& [key, item] : json.AsMembers()) reader.ReadAt(key, ValueTypeOf<V>(), &values[key], item);
    }
    static JsonValue Write(const Value& values) { return NamedValuesCodec<Value, V>::Write(values); }
    static void Copy(Value& to, const Value& from, const CopyMap& map) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(to[key], value, map);
    }
};

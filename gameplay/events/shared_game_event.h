#pragma once

#include <cstdint>
#include <unordered_map>

#include "gameplay/events/game_event.h"

namespace gameplay {

/// A channel whose listeners hear only the events of their own key. Every behaviour of an entity is the same key.
template <class Key, class... Args>
class SharedGameEvent : public DataAsset {
public:
    using KeyType = Key;
    using Listener = Callback<Args...>;

    void AddEventListener(const Key& key, Listener listener) {
        _sharedActions[key.GetHashCode()].AddListener(std::move(listener));
    }

    void RemoveEventListener(const Key& key, const Listener& listener) {
        const auto found = _sharedActions.find(key.GetHashCode());
        if (found == _sharedActions.end()) return;
        found->second.RemoveListener(listener);
        if (found->second.IsEmpty()) _sharedActions.erase(found);
    }

    void Trigger(const Key& key, Args... args) const {
        const auto found = _sharedActions.find(key.GetHashCode());
        if (found != _sharedActions.end()) found->second.Invoke(args...);
    }

    /// How many keys have listeners.
    std::size_t KeyCount() const { return _sharedActions.size(); }

private:
    std::unordered_map<std::uint32_t, Event<Args...>> _sharedActions;
};

}  // namespace gameplay

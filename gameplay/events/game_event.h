#pragma once

#include "core/services/dependency.h"
#include "engine/content/data_asset.h"
#include "engine/scene/event.h"
#include "gameplay/layer.h"

namespace gameplay {

/// All that a channel has to say about itself:
///
///     struct EndGameEvent : GameEvent<Result> {
///         static void Describe(Type<EndGameEvent>& type) { DescribeChannel(type, "Match.Events.EndGameEvent"); }
///     };
template <class Channel>
void DescribeChannel(Type<Channel>& type, std::string_view name) {
    type.Name(name).Mark(Dependency{});
}

/// A channel that the whole game shares: one asset, assigned to whoever raises or hears that kind of event.
/// A trigger calls the listeners it found when it began, and a listener that throws stops it.
template <class... Args>
class GameEvent : public DataAsset {
public:
    using Listener = Callback<Args...>;

    static void Describe(Type<GameEvent>& type) requires(sizeof...(Args) == 0) {
        DescribeChannel(type, "Events.GameEvent");
    }

    void AddEventListener(Listener listener) { _listeners.AddListener(std::move(listener)); }
    void RemoveEventListener(const Listener& listener) { _listeners.RemoveListener(listener); }
    void Trigger(Args... args) const { _listeners.Invoke(args...); }

private:
    Event<Args...> _listeners;
};

}  // namespace gameplay

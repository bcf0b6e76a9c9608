/*
 * Puts itself on the channel when activated and takes itself off when deactivated; in between, a
 * trigger of the channel runs `OnEventTriggered`, which invokes the wired event. Subclasses supply
 * the channel and the event through the two getters, and may override the step between them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/types/bindable_event.h"
#include "gameplay/events/game_event.h"

namespace gameplay {

/// While enabled, passes a channel's events on to calls that content has wired up.
template <class... Args>
class AGameEventListener : public Component {
protected:
    virtual Ref<GameEvent<Args...>> GetGameEvent() const = 0;
    virtual const BindableEvent<Args...>& LudexEvent() const = 0;
    virtual void OnEventTriggered(Args... args) { LudexEvent().Invoke(args...); }

    void OnActivated() override {
        if (const auto channel = GetGameEvent())
            channel->AddEventListener({this, &AGameEventListener::OnEventTriggered});
    }
    void OnDeactivated() override {
        if (const auto channel = GetGameEvent()) {
            // Names the same object and method as `OnActivated`, so that it matches the listener
            // added there. `GetGameEvent` must still return the same channel, or the listener
            // stays on the old one.
            channel->RemoveEventListener({this, &AGameEventListener::OnEventTriggered});
        }
    }
};

/// The listener for a channel without arguments.
class GameEventListener : public AGameEventListener<> {
public:
    static void Describe(Type<GameEventListener>& type) {
        type.Name("Events.GameEventListener")
            .Inject("gameEvent", &GameEventListener::gameEvent)
            .Field("ludexEvent", &GameEventListener::ludexEvent);
    }

private:
    Ref<GameEvent<>> GetGameEvent() const override { return gameEvent; }
    const BindableEvent<>& LudexEvent() const override { return ludexEvent; }

    Ref<GameEvent<>> gameEvent;
    BindableEvent<> ludexEvent;
};

}  // namespace gameplay

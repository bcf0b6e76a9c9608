/*
 * Keeps one Event per name and invokes it when Raise is called with that name, which Describe
 * binds as a method.
 */
#include "game/match/animation_event_listener.h"

namespace game {

void AnimationEventListener::Describe(Type<AnimationEventListener>& type) {
    type.Name("Game.Behaviour.AnimationEventListener").Method("Raise", &AnimationEventListener::Raise);
}

void AnimationEventListener::Register(const std::string& eventName, Callback<> callback) {
    // Indexing creates the event on first use, so listeners may register before anything is
    // raised.
    _events[eventName].AddListener(std::move(callback));
}

void AnimationEventListener::Unregister(const std::string& eventName, const Callback<>& callback) {
    if (const auto found = _events.find(eventName); found != _events.end()) found->second.RemoveListener(callback);
}

void AnimationEventListener::Raise(const std::string& eventName) const {
    // A name that nobody has registered is ignored. Looking it up with find adds no entry, and
    // indexing would not compile in a const method.
    if (const auto found = _events.find(eventName); found != _events.end()) found->second.Invoke();
}

}  // namespace game

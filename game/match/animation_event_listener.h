#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/layer.h"

namespace game {

/// Passes the named events of its object's clips on to whoever has registered for them.
class AnimationEventListener : public Component {
public:
    static void Describe(Type<AnimationEventListener>& type);

    void Register(const std::string& eventName, Callback<> callback);
    void Unregister(const std::string& eventName, const Callback<>& callback);
    void Raise(const std::string& eventName) const;

private:
    std::map<std::string, Event<>> _events;
};

}  // namespace game

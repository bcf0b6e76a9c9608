#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Works the UI for a test or a scripted player as a person does: by finger events alone, which show in the next frame.
class ScriptedFinger {
public:
    explicit ScriptedFinger(int finger = 0) : _finger(finger) {}

    /// The middle of the element on the screen.
    static Vec2 CenterOf(const SceneObject& element);
    /// Whether a finger there would reach it: it is on the screen, catches touches, and nothing covers it.
    static bool CanReach(const SceneObject& element);

    /// These two do nothing, and say false, for an element that cannot be reached.
    [[nodiscard]] bool Tap(const Ref<SceneObject>& element) const;
    [[nodiscard]] bool Press(const Ref<SceneObject>& element) const;
    void MoveTo(const Vec2& position) const;
    void Lift() const;

private:
    int _finger;
};

}  // namespace engine

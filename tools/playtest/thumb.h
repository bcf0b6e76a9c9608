#pragma once

#include "gameplay/input/stick_events.h"
#include "tools/playtest/game_run.h"

namespace playtest {

/// The one finger that a scripted player has: it is on the stick, on a button, or off the screen.
class Thumb : public Object {
public:
    Thumb();

    /// Along the ground, at full deflection. Call it in every frame.
    void Steer(const Vec3& direction) { Drag({direction.x, direction.z}); }
    /// The same by a way on the screen, as a finger drags.
    void Drag(const Vec2& onScreen);
    bool Dragging() const { return _on == On::STICK; }
    /// False, and nothing is pressed, while the thumb is down or the element cannot be reached.
    bool Press(const Ref<SceneObject>& element);
    bool Tap(const Ref<SceneObject>& element);
    void Lift();

private:
    enum class On { NOTHING, STICK, BUTTON };

    void OnStickMoved(StickSide side, Vec3 direction, Vec3 center, bool moved);

    On _on = On::NOTHING;
    Vec2 _stickCenter;
    /// In pixels. Like a person, it finds out how far the stick goes by pushing it.
    float _reach = 20;
};

}  // namespace playtest

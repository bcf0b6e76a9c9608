#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer.h"

namespace engine {

class EventSystem;

/// Turns what the fingers do into the UI's pointer events.
class PointerRouter : public Object {
public:
    PointerRouter();

    Ref<EventSystem> settings;

    void Select(const Ref<SceneObject>& object);

private:
    struct Pointer {
        PointerEvent event;
        /// The element under it, then its ancestors.
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool dragging = false;
    };

    void Step();
    void Press(Pointer& pointer);
    void Move(Pointer& pointer, const Vec2& position);
    void Lift(Pointer& pointer, bool mayClick);
    void Hover(Pointer& pointer, const Ref<SceneObject>& element);
    void TurnWheel(const Vec2& notches);

    std::vector<Pointer> _pointers;
    Ref<SceneObject> _selected;
};

}  // namespace engine

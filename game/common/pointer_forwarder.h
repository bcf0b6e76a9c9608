/*
 * Takes the pointer callbacks of a UI element and raises an event without arguments for each, so
 * listeners learn that it happened but not where.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/layer.h"

namespace game {

/// Lets a component elsewhere hear the presses on this UI element.
class PointerForwarder : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerExitHandler {
public:
    static void Describe(Type<PointerForwarder>& type) { type.Name("Utils.PointerForwarder"); }

    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Invoke(); }

    Event<> onPointerDown;
    Event<> onPointerUp;
    // Raised apart from `onPointerUp`, so a listener that treats leaving the element as a release
    // must subscribe to both.
    Event<> onPointerExit;
};

}  // namespace game

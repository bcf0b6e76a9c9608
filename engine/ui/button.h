#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// Raises `onClick` when a finger presses it and lifts on it.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { pressedScale = 0.94f; }

    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;

    BindableEvent<> onClick;
};

}  // namespace engine

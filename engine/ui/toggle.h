#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A switch that a click flips.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() { pressedScale = 0.94f; }

    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value, Raise raise = Raise::YES);
    /// Shown while it is on.
    const Ref<Graphic>& CheckMark() const { return checkMark; }

    void OnPointerClick(const PointerEvent& event) override;

    BindableEvent<bool> onValueChanged;

protected:
    void OnCreated() override { Show(); }

private:
    void Show();

    bool isOn = false;
    Ref<Graphic> checkMark;
};

}  // namespace engine

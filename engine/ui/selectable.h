#pragma once

#include "engine/math/color.h"
#include "engine/types/bindable_event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Whether a change made in code raises the control's `onValueChanged`.
enum class Raise { YES, NO };

/// What every control shares: it can be locked, and it looks pressed or locked. The look covers all that is drawn at
/// and below it and touches no transform or colour, so animations and code are free to use those.
class Selectable : public UIComponent,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct Look {
        Color tint;
        float scale = 1;
    };

    static void Describe(Type<Selectable>& type);

    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// It is active, and neither its flag nor a canvas group locks it.
    bool AcceptsInput() const;
    /// Its background, or a slider's handle: the graphic beside it unless content names another.
    Ref<Graphic> TargetGraphic() const;
    Look CurrentLook() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<Graphic> targetGraphic;
    Color pressedColor{0.86f, 0.86f, 0.86f, 1};
    Color disabledColor{0.62f, 0.62f, 0.66f, 1};
    float pressedScale = 1;

private:
    void SetTouch(bool held, bool inside);
    bool IsPressed() const { return _held && _inside && interactable; }

    bool interactable = true;

    bool _held = false;
    bool _inside = false;
    double _releasedAt = -1;
};

}  // namespace engine

#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Fades, locks or lets touches through everything at and below its object. At alpha 0 it costs nothing to draw, but
/// still catches touches unless `blocksRaycasts` is off.
class CanvasGroup : public UIComponent {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

#include "game/hero/range_controller.h"

#include "engine/tween/tween.h"

namespace game {

void RangeController::Describe(Type<RangeController>& type) {
    type.Name("Range.Behaviour.RangeController").Sibling("_renderer", &RangeController::_renderer);
}

// Its owner may hide the disc, or set its range, before the disc itself has been created.
void RangeController::RememberSize() {
    if (std::exchange(_sizeKnown, true)) return;
    _initialScale = _renderer->GetTransform().LocalScale();
    const Ref<Material> material = _renderer->SharedMaterial();
    _initalComponentWidth = material ? material->GetFloat(COMPONENT_WIDTH_PROPERTY) : 0;
}

void RangeController::SetRange(float range, float time) {
    RememberSize();
    Transform& disc = _renderer->GetTransform();
    Tween::KillAll(disc);
    Tween::On(disc).Scale(_initialScale * range, time);
    _renderer->Overrides().SetFloat(COMPONENT_WIDTH_PROPERTY, _initalComponentWidth * range);
}

}  // namespace game

/*
 * Shows a tower's reach by scaling a disc, at once or over time.
 */
#include "game/buildings/tower_range_controller.h"

#include "engine/tween/tween.h"

namespace game {

void TowerRangeController::Describe(Type<TowerRangeController>& type) {
    type.Name("Building.Behaviour.TowerRangeController").Sibling("_renderer", &TowerRangeController::_renderer);
}

// Kept so that each range multiplies the original scale: setting 20 twice gives 20 times that
// scale, not 400.
void TowerRangeController::OnCreated() { _initialScale = _renderer->GetTransform().LocalScale(); }

void TowerRangeController::SetMaterials(std::vector<Ref<Material>> materials) {
    _renderer->SetMaterials(std::move(materials));
}

void TowerRangeController::SetRange(float range, float time) {
    Transform& disc = _renderer->GetTransform();
    // A tween still running would overwrite the new scale.
    Tween::KillAll(disc);
    if (time > 0) {
        Tween::On(disc).Scale(_initialScale * range, time);
    } else {
        disc.SetLocalScale(_initialScale * range);
    }
}

}  // namespace game

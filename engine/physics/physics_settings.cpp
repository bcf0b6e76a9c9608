/*
 * Describes the physics settings to the type system, checks their layer numbers on loading, and
 * combines the rules into a mask for each layer.
 */
#include "engine/physics/physics_settings.h"

namespace engine {

void PhysicsSettings::LayerRule::Describe(Type<LayerRule>& type) {
    type.Name("PhysicsSettings+LayerRule")
        .Field("layer", &LayerRule::layer)
        .Field("collidesWith", &LayerRule::collidesWith);
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Name("PhysicsSettings").Field("gravity", &PhysicsSettings::gravity).Field("layers", &PhysicsSettings::layers);
}

// Starts from all layers and only takes away, so one side's refusal is enough. If the rule of
// layer 2 leaves out 5, then 5 loses 2 even without a rule of its own.
LayerMask PhysicsSettings::PartnersOf(int layer) const {
    LayerMask partners = LayerMask::All();
    for (const LayerRule& rule : layers) {
        if (rule.layer == layer) partners.bits &= rule.collidesWith.bits;
        if (!rule.collidesWith.Contains(layer)) partners.bits &= ~LayerMask::Of(rule.layer).bits;
    }
    return partners;
}

void PhysicsSettings::OnLoaded() {
    for (const LayerRule& rule : layers) {
        if (rule.layer < 0 || rule.layer >= LAYER_COUNT) {
            throw FormatError("layers: there is no layer " + std::to_string(rule.layer));
        }
    }
}

}  // namespace engine

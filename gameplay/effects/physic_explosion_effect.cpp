/*
 * Breaks a model into loose pieces and pushes each in a random direction. A trigger gathers the
 * rigid bodies under the parent, builds them from the meshes if it finds none, then frees and
 * pushes them all.
 */
#include "gameplay/effects/physic_explosion_effect.h"

#include "engine/math/random.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace gameplay {

void PhysicExplosionEffect::Describe(Type<PhysicExplosionEffect>& type) {
    type.Name("Effects.PhysicExplosionEffect")
        .Base<Effect>()
        .Field("_explosionForce", &PhysicExplosionEffect::_explosionForce, AtLeast{0, "a force cannot be negative"})
        .Field("_parent", &PhysicExplosionEffect::_parent);
}

void PhysicExplosionEffect::DoTrigger() {
    if (!_parent) return;
    const SceneObject& model = _parent->GetSceneObject();
    std::vector<Ref<Rigidbody>> bodies = model.GetComponentsInChildren<Rigidbody>();
    // A single body below the parent is enough to skip this step, and meshes without one then get
    // none.
    if (bodies.empty()) {
        for (const Ref<MeshRenderer>& piece : model.GetComponentsInChildren<MeshRenderer>()) {
            // The collider is built from the mesh's points, so a renderer without a mesh cannot
            // become a piece.
            if (!piece->GetMesh()) continue;
            bodies.push_back(piece->GetSceneObject().AddComponent<Rigidbody>());
            piece->GetSceneObject().AddComponent<ConvexCollider>()->SetPoints(piece->GetMesh()->Points());
        }
    }
    for (const Ref<Rigidbody>& body : bodies) {
        // A kinematic body does not answer to impulses, so it is released first.
        body->SetKinematic(false);
        // The random vector is at most 1 long: with a force of 2, a draw of length 0.5 gives an
        // impulse of 1.
        body->AddImpulse(Random().InsideUnitSphere() * _explosionForce);
    }
}

}  // namespace gameplay

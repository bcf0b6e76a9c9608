/*
 * Adds the animation clip, controller, override set and animator types to the given registry in
 * one call.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_override_set.h"
#include "engine/types/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, AnimatorOverrideSet, Animator>();
}

}  // namespace engine

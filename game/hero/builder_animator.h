#pragma once

#include "game/hero/builder_controller.h"
#include "game/hero/character_animator.h"

namespace game {

/// Loops a hero's hammering while resources flow into a site.
class BuilderAnimator : public CharacterAnimator {
public:
    static void Describe(Type<BuilderAnimator>& type);

protected:
    void OnCreated() override;

private:
    void OnBuilderUpdated(Ref<BuilderController> builder, ConsumerState state);
    Routine BuildRoutine(float interval);

    Ref<SceneObject> _buildertEffectToActivate;
    Ref<BuilderUpdatedEvent> _builderUpdatedEvent;

    RoutineHandle buildRoutine;
};

}  // namespace game

#include "game/hero/builder_animator.h"

#include "engine/math/name_hash.h"

namespace game {

namespace {

const int BUILD_ANIM = NameHash("Build");

}  // namespace

void BuilderAnimator::Describe(Type<BuilderAnimator>& type) {
    type.Name("Builder.Behaviour.BuilderAnimator")
        .Base<CharacterAnimator>()
        .Field("_buildertEffectToActivate", &BuilderAnimator::_buildertEffectToActivate)
        .Inject("_builderUpdatedEvent", &BuilderAnimator::_builderUpdatedEvent);
}

void BuilderAnimator::OnCreated() {
    CharacterAnimator::OnCreated();
    ShowEffect(_buildertEffectToActivate, false);
    Listen(_builderUpdatedEvent, &BuilderAnimator::OnBuilderUpdated);
}

// A hero that carries one kind of two announces `CONSUME` in every frame, and one beside a finished building the other
// two states. So only a real change may touch the layer, which the other actions share.
void BuilderAnimator::OnBuilderUpdated(Ref<BuilderController> builder, ConsumerState state) {
    const bool building = state == ConsumerState::CONSUME;
    if (building == buildRoutine.IsRunning()) return;

    ShowEffect(_buildertEffectToActivate, building);
    animator->SetLayerWeight(OVERRIDE_TOP, building ? 1 : 0);
    buildRoutine.Stop();
    if (building) buildRoutine = StartRoutine(BuildRoutine(builder->GetBuilderData()->buildAnimInterval));
}

Routine BuilderAnimator::BuildRoutine(float interval) {
    for (;;) {
        animator->Play(BUILD_ANIM, OVERRIDE_TOP);
        SetAnimationTime(OVERRIDE_TOP, interval);
        co_await WaitForSeconds(interval);
    }
}

}  // namespace game

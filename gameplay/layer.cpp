/*
 * Lists the layer's types folder by folder and hands them to a TypeRegistry. RegisterGameplayTypes
 * is the one way in; the helpers sit in an unnamed namespace, so no other source file can call
 * them. They pass the types as template arguments, which is why the headers of the listed folders
 * are all included here. The helpers keep no state and share only the registry that they are
 * given. A new type takes two changes: its include, and its name in the helper of its folder.
 */
#include "gameplay/layer.h"

#include "engine/types/type_registry.h"
#include "gameplay/effects/a_tween.h"
#include "gameplay/effects/animator_effect.h"
#include "gameplay/effects/bump_effect.h"
#include "gameplay/effects/forever_rotate.h"
#include "gameplay/effects/forever_stance.h"
#include "gameplay/effects/frame_freeze_effect.h"
#include "gameplay/effects/mat_flash_effect.h"
#include "gameplay/effects/money_demos.h"
#include "gameplay/effects/physic_explosion_effect.h"
#include "gameplay/effects/shake_rotate_effect.h"
#include "gameplay/effects/template_effect_activator.h"
#include "gameplay/effects/trail_effect.h"
#include "gameplay/effects/tweener_sequencer.h"
#include "gameplay/entities/entity.h"
#include "gameplay/entities/entity_behavior.h"
#include "gameplay/entities/facing_cam.h"
#include "gameplay/entities/health.h"
#include "gameplay/entities/hit_effects_ui.h"
#include "gameplay/entities/hp_bar.h"
#include "gameplay/events/game_event_listener.h"
#include "gameplay/flow/entry_node.h"
#include "gameplay/flow/game_flow.h"
#include "gameplay/flow/game_flow_graph.h"
#include "gameplay/flow/game_state.h"
#include "gameplay/flow/game_transition.h"
#include "gameplay/flow/set_game_flow_parameter.h"
#include "gameplay/flow/set_game_state_button.h"
#include "gameplay/input/keyboard_controller.h"
#include "gameplay/input/keyboard_input_controller.h"
#include "gameplay/input/simple_stick_mover.h"
#include "gameplay/input/stick_controller.h"
#include "gameplay/input/stick_input_controller.h"
#include "gameplay/input/stick_ui.h"
#include "gameplay/pool/objects_pool.h"
#include "gameplay/widgets/clear_of_hud.h"
#include "gameplay/widgets/hud_area.h"
#include "gameplay/widgets/in_sight.h"
#include "gameplay/widgets/keep_clear.h"
#include "gameplay/widgets/readable_size.h"
#include "gameplay/widgets/safe_area_container.h"
#include "gameplay/widgets/stay_on_screen.h"
#include "gameplay/widgets/tweened_progress_bar.h"

namespace gameplay {

namespace {

// GameEvent<> is the channel without a payload. Channels that carry a value, such as
// StickUIInitialized with its Ref<CanvasScaler>, are types of their own and are added with their
// folder.
void RegisterEventsTypes(TypeRegistry& types) { types.Add<GameEvent<>, GameEventListener>(); }

// A type left out of such a list still compiles wherever it is used, so a build does not reveal
// the omission.
void RegisterEntitiesTypes(TypeRegistry& types) {
    types.Add<Entity, EntityBehavior, EntityInitEvent>();
    types.Add<Health, HealthData, InitEvent, HpUpdateEvent, DeathEvent>();
    types.Add<HpBar, HitEffectUI, HitEffectsUI, FacingCam>();
}

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<GameFlowGraph, GameState, GameTransition, EntryNode>();
    types.Add<GameFlow, SetGameFlowParameter, SetGameStateButton>();
}

void RegisterInputTypes(TypeRegistry& types) {
    // StickUI, added below, holds a Ref to each of these four event types.
    types.Add<StickDownEvent, StickMoveEvent, StickUpEvent, StickUIInitialized>();
    types.Add<StickController, StickInputController, StickUI, SimpleStickMover>();
    types.Add<KeyboardEvent, KeyboardController, KeyboardInputController>();
}

// PoolDescriptor has a Describe too but is not named here: it is a plain struct inside the pools
// field of ObjectsPool.
void RegisterPoolTypes(TypeRegistry& types) { types.Add<ObjectsPool, PoolableObject>(); }

void RegisterEffectsTypes(TypeRegistry& types) {
    types.Add<Effect, BumpEffect, ShakeRotateEffect, MatFlashEffect, FrameFreezeEffect, PhysicExplosionEffect>();
    types.Add<TemplateEffectActivator, AnimatorEffect, ForeverRotate, ForeverStance, TrailEffect, TweenerSequencer>();
    types.Add<CollectedMoney3DAnimator, EasingTransition3D, Magnetic3DMoneyDemo>();
    types.Add<CollectedMoneyAnimator, EasingTransition, TestMagneticMoney>();
}

void RegisterWidgetsTypes(TypeRegistry& types) {
    types.Add<TweenedProgressBar, SimpleSafeAreaContainer, StayOnScreen, KeepClear, ReadableSize, HudArea, ClearOfHud,
              InSight>();
}

}  // namespace

// Events go first, so GameEvent<> is in the registry before the stick channels of the input
// folder.
void RegisterGameplayTypes(TypeRegistry& types) {
    RegisterEventsTypes(types);
    RegisterEntitiesTypes(types);
    RegisterFlowTypes(types);
    RegisterInputTypes(types);
    RegisterPoolTypes(types);
    RegisterEffectsTypes(types);
    RegisterWidgetsTypes(types);
}

}  // namespace gameplay

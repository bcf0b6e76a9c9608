/*
 * Adds the hero's data assets, events and behaviours to the type registry it is given, one call
 * for each type. The calls are explicit: a type's Describe only fills in its description and does
 * not put it on this list. A new hero type therefore needs both its header above and a line in the
 * function below.
 */
#include "game/hero/register_types.h"

#include "engine/types/type_registry.h"
#include "game/hero/back_pack_anchor.h"
#include "game/hero/bag_coin.h"
#include "game/hero/builder_animator.h"
#include "game/hero/builder_controller.h"
#include "game/hero/character_animator.h"
#include "game/hero/character_entity.h"
#include "game/hero/character_entity_runtime_data_quadtree_system.h"
#include "game/hero/character_entity_runtime_data_runtime_set.h"
#include "game/hero/character_mover.h"
#include "game/hero/character_mover_control.h"
#include "game/hero/debug_hero.h"
#include "game/hero/fighter_animator.h"
#include "game/hero/fighter_controller.h"
#include "game/hero/harverster_controller.h"
#include "game/hero/harvester_animator.h"
#include "game/hero/health_animator.h"
#include "game/hero/hero_haptic_feedback.h"
#include "game/hero/hero_resources_spawner.h"
#include "game/hero/hero_respawner.h"
#include "game/hero/hit_pushback_controller.h"
#include "game/hero/mover_animator.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_range_controller.h"
#include "game/hero/range_controller.h"
#include "game/hero/range_data.h"
#include "game/hero/resources_spender.h"
#include "game/hero/shader_back_pack.h"
#include "game/hero/soft_body_back_pack.h"
#include "game/hero/spawn_feedback.h"
#include "game/hero/stack_back_pack.h"

namespace game {

// Add is a template that is instantiated here for each type, which is why the full headers are
// included and forward declarations would not do.
void RegisterHeroTypes(TypeRegistry& types) {
    types.Add<BackPackAnchor>();
    types.Add<BuilderAnimator>();
    types.Add<BuilderData>();
    types.Add<BuilderUpdatedEvent>();
    types.Add<BuilderController>();
    types.Add<CharacterAnimator>();
    types.Add<CharacterEntityRuntimeDataRuntimeSet>();
    types.Add<CharacterEntityRuntimeDataQuadtreeSystem>();
    types.Add<CharacterEntity>();
    types.Add<CharacterMoveData>();
    types.Add<CharacterMover>();
    types.Add<CharacterMoverControl>();
    types.Add<DebugHero>();
    types.Add<FighterAnimator>();
    types.Add<FighterData>();
    types.Add<FighterStartAttackEvent>();
    types.Add<FighterHitEvent>();
    types.Add<FighterController>();
    types.Add<HarvestData>();
    types.Add<HarvesterStartHarvestEvent>();
    types.Add<HarvesterHitEvent>();
    types.Add<HarversterController>();
    types.Add<HarvesterAnimator>();
    types.Add<HealthAnimator>();
    types.Add<HeroHapticFeedback>();
    types.Add<HeroResourceSpawnerData>();
    types.Add<HeroResourcesSpawner>();
    types.Add<HeroRespawnerData>();
    types.Add<HeroDestroyedEvent>();
    types.Add<HeroRespawner>();
    types.Add<HitPushbackData>();
    types.Add<HitPushbackController>();
    types.Add<MoverAnimator>();
    types.Add<PlayerController>();
    // Stands before RangeController and RangeData although it refers to both, so the order of this
    // list is not an order of use.
    types.Add<PlayerRangeController>();
    types.Add<RangeController>();
    // Its nested RangeStep has a Describe of its own but no line here; it is reached as the
    // element type of `ranges`.
    types.Add<RangeData>();
    // This asset, the event after it and ResourcesSpender share one header, so a single include
    // serves three lines.
    types.Add<ResourceSpenderData>();
    types.Add<ResourcesSpenderUpdateEvent>();
    types.Add<ResourcesSpender>();
    types.Add<ShaderBackPack>();
    types.Add<BagCoin>();
    // Takes its loose coins from a BagCoin template, the type added just before it.
    types.Add<SoftBodyBackPack>();
    types.Add<SpawnFeedback>();
    // Holds the limit on pieces that StackBackPack reads before it adds another.
    types.Add<HeroBackpackData>();
    types.Add<StackBackPack>();
}

}  // namespace game

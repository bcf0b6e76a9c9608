/*
 * Declares the channels on which buildings report deliveries, completion, their fall, changes of
 * health and attacks. Each struct fixes its payload through the base it derives from and gives its
 * channel a name in `Describe`. Two events pass the building as a plain `EntityBehavior`, so a
 * listener that needs more must cast it.
 */
#pragma once

#include "game/layer.h"
#include "gameplay/entities/health.h"
#include "gameplay/events/game_event.h"
#include "gameplay/events/shared_game_event.h"

namespace game {

// Forward declarations are enough for the payload types here; a listener that calls into either
// class includes its header itself.
class BuildingController;
class ResourceRewardData;

/// (kind, poured, needed)
struct BuildingBuildUpdatedEvent : SharedGameEvent<EntityBehavior, Ref<ResourceRewardData>, int, int> {
    static void Describe(Type<BuildingBuildUpdatedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingBuildUpdatedEvent");
    }
};

/// It names the `BuildingController`.
struct BuildingBuiltEvent : GameEvent<Ref<EntityBehavior>> {
    static void Describe(Type<BuildingBuiltEvent>& type) { DescribeChannel(type, "Building.Event.BuildingBuiltEvent"); }
};

/// It names the `BuildingController`, `destroyDelay` after its fall.
struct BuildingDestroyedEvent : GameEvent<Ref<EntityBehavior>> {
    static void Describe(Type<BuildingDestroyedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingDestroyedEvent");
    }
};

// Carries the `Health` component and not an amount, so a listener reads the value from the
// component.
struct BuildingHpUpdatedEvent : GameEvent<Ref<Health>> {
    static void Describe(Type<BuildingHpUpdatedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingHpUpdatedEvent");
    }
};

/// (building, attacker): at most once in `BUILDING_ATTACK_INTERVAL` for each building.
struct BuildingAttackedEvent : GameEvent<Ref<BuildingController>, Ref<EntityBehavior>> {
    static void Describe(Type<BuildingAttackedEvent>& type) {
        DescribeChannel(type, "Building.Event.BuildingAttackedEvent");
    }
};

}  // namespace game

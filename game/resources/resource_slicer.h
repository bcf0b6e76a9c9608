#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_slicer.h"
#include "game/layer.h"
#include "game/resources/resource_cuts.h"
#include "gameplay/entities/health.h"

namespace game {

struct ResourceSuddenDeathEvent;

struct ResourceSlicerData : DataAsset {
    static void Describe(Type<ResourceSlicerData>& type);

    /// Upright cuts through what breaks off.
    int cuts = 2;
    /// How far a cut may tilt, and how far it may miss its height.
    float randNormalAmplitude = 0.2f;
    float randHeightAmplitude = 0.2f;
    float sliceBumpForce = 10;
    /// Seconds until a falling piece fades.
    float partDestroyTime = 2;
    /// No cut goes below this share of the node's height.
    float minHpCoef = 0.1f;
    /// The one layer of the falling pieces.
    LayerMask sliceLayer;
};

/// Cuts its node down to the height of its hit points at every stroke. What was above falls off in wedges and fades.
/// Each part is a `MeshSlicer` with a collider, which gives the part's height; the node stands on the ground.
class ResourceSlicer : public EntityBehavior {
public:
    static void Describe(Type<ResourceSlicer>& type);

    float CurrentHeight() const;

protected:
    void OnCreated() override;

private:
    struct SlicePartDescriptor {
        /// Both are gone once the whole part has fallen.
        Ref<MeshSlicer> sliceTool;
        Ref<Collider> assetCollider;
        float minY = 0;
        float maxY = 0;
        int cuts = 0;
    };

    void OnHpUpdated(Ref<EntityBehavior> from, int delta);
    void OnDeath();
    void OnSuddenDeath() { GetSceneObject().SetActive(false); }

    std::vector<SlicePartDescriptor*> GetSlicePartDescriptors(float y);
    /// The stump comes first. None when the cut misses.
    std::vector<Ref<SceneObject>> Slice(const SlicePartDescriptor& part) const;
    Vec3 CutPoint() const;
    Vec3 RandomCutPoint() const;
    float RandomTilt() const;
    void Drop(SceneObject& piece) const;

    Ref<Material> _fadeMaterial;
    /// What blocks the way while the node stands.
    Ref<Collider> _refCollider;
    Ref<ResourceSlicerData> _resourceSlicerData;
    /// The property that holds the pieces' colour, if it is not the main one.
    std::string _specificMatColorName;
    Ref<HpUpdateEvent> _hpUpdateEvent;
    Ref<DeathEvent> _deathEvent;
    Ref<ResourceSuddenDeathEvent> _resourceSuddenDeathEvent;
    Ref<Health> _health;

    std::vector<SlicePartDescriptor> _slicePartDescriptors;
    float _startHeight = 2;
    float _startPosY = 0;
};

}  // namespace game

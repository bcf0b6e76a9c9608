/*
 * Cuts a node down visibly as it loses health. OnCreated records the sliceable parts with their
 * vertical bounds and the height of the whole. On a health change the remaining health gives a cut
 * height, the parts at that height are split, and the lower half stays as the stump if it is tall
 * enough. Other pieces are detached, tossed and faded out. The stump replaces the part in its
 * descriptor, so the next stroke cuts what the last one left.
 */
#include "game/resources/resource_slicer.h"

#include <bit>

#include "core/toolkit/object_extensions.h"
#include "core/toolkit/sequence.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/resources/resource_controller.h"
#include "game/resources/spawnable_reward.h"

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.5f;

void FadeAway(Renderer& piece, const Ref<Material>& fadeMaterial, const std::string& colorName) {
    // Read before SetMaterial, as the fade material replaces the one that holds the colour. A
    // named colour needs both a name and a material; otherwise the renderer's own colour is used.
    const Color color =
        colorName.empty() || !piece.SharedMaterial() ? piece.GetColor() : piece.SharedMaterial()->GetColor(colorName);
    piece.SetMaterial(fadeMaterial);
    piece.SetColor(color);
    // Only the alpha runs to 0, so the piece keeps its hue while it vanishes. The object is
    // destroyed at the end of the tween.
    Tween::On(piece).Tint(color.WithAlpha(0), FADE_SECONDS).OnComplete({&piece, [](Renderer& faded) {
                                                                            Destroy(faded.GetSceneObject());
                                                                        }});
}

}  // namespace

void ResourceSlicerData::Describe(Type<ResourceSlicerData>& type) {
    type.Name("Resources.Data.ResourceSlicerData")
        .Field("cuts", &ResourceSlicerData::cuts, AtLeast{0, "a count cannot be negative"})
        .Field("randNormalAmplitude", &ResourceSlicerData::randNormalAmplitude)
        .Field("randHeightAmplitude", &ResourceSlicerData::randHeightAmplitude)
        .Field("sliceBumpForce", &ResourceSlicerData::sliceBumpForce, AtLeast{0, "a force cannot be negative"})
        .Field("partDestroyTime", &ResourceSlicerData::partDestroyTime, AtLeast{0, "a time cannot be negative"})
        .Field("minHpCoef", &ResourceSlicerData::minHpCoef, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("sliceLayer", &ResourceSlicerData::sliceLayer);
}

void ResourceSlicer::Describe(Type<ResourceSlicer>& type) {
    type.Name("Resources.Behaviour.ResourceSlicer")
        .Base<EntityBehavior>()
        .Field("_fadeMaterial", &ResourceSlicer::_fadeMaterial)
        .Field("_refCollider", &ResourceSlicer::_refCollider)
        .Field("_resourceSlicerData", &ResourceSlicer::_resourceSlicerData)
        .Field("_specificMatColorName", &ResourceSlicer::_specificMatColorName)
        .Inject("_hpUpdateEvent", &ResourceSlicer::_hpUpdateEvent)
        .Inject("_deathEvent", &ResourceSlicer::_deathEvent)
        .Inject("_resourceSuddenDeathEvent", &ResourceSlicer::_resourceSuddenDeathEvent)
        .Sibling("_health", &ResourceSlicer::_health);
}

void ResourceSlicer::OnCreated() {
    EntityBehavior::OnCreated();
    Require(_resourceSlicerData, "_resourceSlicerData");
    Require(_fadeMaterial, "_fadeMaterial");

    // Start out inverted, so that the first part sets both bounds.
    float bottom = INFINITE;
    float top = -INFINITE;
    for (const Ref<MeshSlicer>& tool : GetSceneObject().GetComponentsInChildren<MeshSlicer>()) {
        const Ref<Collider> collider = tool->GetComponent<Collider>();
        Require(collider, "Collider");
        // Optional: a part with its own count of 2 is cut twice even where the shared data says 5.
        const Ref<ResourceCuts> ownCuts = tool->GetComponent<ResourceCuts>();
        const Bounds box = collider->WorldBounds();
        _startPosY = tool->GetTransform().Position().y;
        _slicePartDescriptors.push_back({.sliceTool = tool,
                                         .assetCollider = collider,
                                         .minY = _startPosY + box.Min().y,
                                         .maxY = _startPosY + box.Max().y,
                                         .cuts = ownCuts ? ownCuts->Cuts() : _resourceSlicerData->cuts});
        // Bounds accumulate over the parts: one from 0 to 2 and one from 1.5 to 4 give a height of
        // 4, overlap counted once.
        bottom = std::min(bottom, _slicePartDescriptors.back().minY);
        top = std::max(top, _slicePartDescriptors.back().maxY);
        _startHeight = top - bottom;
    }

    Listen(_hpUpdateEvent, &ResourceSlicer::OnHpUpdated);
    Listen(_deathEvent, &ResourceSlicer::OnDeath);
    Listen(_resourceSuddenDeathEvent, &ResourceSlicer::OnSuddenDeath);
}

// The share of health left, but at least minHpCoef, scales the height. With a height of 4 and a
// minimum of 0.1, half health gives 2 above the base, and no health gives 0.4 instead of 0.
float ResourceSlicer::CurrentHeight() const {
    return _startHeight * std::max(_health->HpCoef(), _resourceSlicerData->minHpCoef) + _startPosY;
}

// The result points into _slicePartDescriptors and holds only while that vector is not resized.
// Upper bounds are exclusive: of parts 0 to 2 and 2 to 4, a cut at 2 takes the second alone.
std::vector<ResourceSlicer::SlicePartDescriptor*> ResourceSlicer::GetSlicePartDescriptors(float y) {
    std::vector<SlicePartDescriptor*> chosen;
    for (SlicePartDescriptor& part : _slicePartDescriptors) {
        if (part.minY <= y && y < part.maxY) chosen.push_back(&part);
    }
    if (!chosen.empty() || _slicePartDescriptors.empty()) return chosen;

    // No part contains the height. Below or above them all, the nearest end part is taken, so a
    // cut at 5 over parts that end at 4 still hits the top one. In a gap between parts nothing is
    // cut.
    SlicePartDescriptor& lowest = *std::ranges::min_element(_slicePartDescriptors, {}, &SlicePartDescriptor::minY);
    if (y <= lowest.minY) return {&lowest};
    SlicePartDescriptor& highest = *std::ranges::max_element(_slicePartDescriptors, {}, &SlicePartDescriptor::maxY);
    if (y >= highest.maxY) return {&highest};
    return {};
}

void ResourceSlicer::OnHpUpdated(Ref<EntityBehavior> /*from*/, int delta) {
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    // Cast before dividing, as integers would turn 25 of 100 into 0 instead of 0.25.
    const float hitCoef = static_cast<float>(delta) / static_cast<float>(_health->StartHp());
    // The least height a stump needs to stay. A hitCoef of 0.25, a minHpCoef of 0.1 and a height
    // of 4 give 1, so a stump of 2 stays and one of 0.8 falls with the rest.
    const float lowestStump = std::abs(std::max(hitCoef, _resourceSlicerData->minHpCoef) * _startHeight);

    for (SlicePartDescriptor* part : GetSlicePartDescriptors(CurrentHeight())) {
        const std::vector<Ref<SceneObject>> pieces = Slice(*part);
        const bool stumpStays = lowestStump <= CurrentHeight() - part->minY;
        for (const Ref<SceneObject>& piece : pieces) {
            // Relies on Slice, which puts the lower half first.
            if (stumpStays && piece == pieces.front()) {
                // Tool and collider move on to the stump together; the descriptor keeps its
                // original bounds.
                part->sliceTool = piece->GetComponent<MeshSlicer>();
                part->assetCollider = piece->GetComponent<Collider>();
            } else {
                Drop(*piece);
            }
        }
    }
}

std::vector<Ref<SceneObject>> ResourceSlicer::Slice(const SlicePartDescriptor& part) const {
    if (!part.sliceTool) return {};
    const Vec3 tiltedUp{RandomTilt(), 1, RandomTilt()};
    const SlicePlane across{RandomCutPoint(), tiltedUp};
    const std::vector<Ref<SceneObject>> halves = part.sliceTool->Split({&across, 1});
    // The plane gave no halves, so the part stays as it is and nothing is dropped.
    if (halves.empty()) return {};

    std::vector<SlicePlane> upright;
    float angle = Random().Range(0.0f, PI);
    // The cuts share half a turn, because a plane turned by PI is the same plane again. Three cuts
    // stand PI/3 apart, from a random start. With 0 cuts the body and the division are never
    // reached.
    for (int i = 0; i < part.cuts; ++i, angle += PI / static_cast<float>(part.cuts)) {
        const Vec3 normal{std::cos(angle), RandomTilt(), std::sin(angle)};
        upright.push_back({RandomCutPoint(), normal});
    }
    const Ref<SceneObject>& brokenOff = halves.front();
    std::vector<Ref<SceneObject>> pieces = brokenOff->GetComponent<MeshSlicer>()->Split(upright);
    // No upright cut came about, so the broken-off half falls in one piece.
    if (pieces.empty()) pieces.push_back(brokenOff);
    // The stump goes to the front, which is where OnHpUpdated looks for it.
    pieces.insert(pieces.begin(), halves.back());
    return pieces;
}

Vec3 ResourceSlicer::CutPoint() const { return GetTransform().Position() + UP * CurrentHeight(); }

// Varies the height alone. It is drawn anew for each plane, so the cuts of one stroke need not
// meet in a point.
Vec3 ResourceSlicer::RandomCutPoint() const {
    const float amplitude = _resourceSlicerData->randHeightAmplitude;
    return CutPoint() + UP * Random().Range(-amplitude, amplitude);
}

float ResourceSlicer::RandomTilt() const {
    return Random().Range(-_resourceSlicerData->randNormalAmplitude, _resourceSlicerData->randNormalAmplitude);
}

void ResourceSlicer::Drop(SceneObject& piece) const {
    const ResourceSlicerData& data = *_resourceSlicerData;
    // As a root of the level's scene it outlives the node, but not the level.
    piece.GetTransform().SetParent(nullptr);
    // Turns a layer mask into an index by its lowest set bit: 8 gives 3. An empty mask gets layer
    // 0, since countr_zero would return the full bit width.
    SceneObjectExtensions::SetLayerToAllChildren(piece,
                                                 data.sliceLayer.bits ? std::countr_zero(data.sliceLayer.bits) : 0);

    // Dereferenced without a test, so a piece that is dropped must carry a Rigidbody.
    Rigidbody& body = *piece.GetComponent<Rigidbody>();
    body.SetMass(1);
    body.ClearConstraints();
    // Comes before the impulse, which a kinematic body would ignore.
    body.SetKinematic(false);
    body.AddImpulseAt(RandomToss(data.sliceBumpForce), CutPoint());

    // Captures copies and not the slicer, so the fade can still run after the node has been
    // destroyed.
    const auto fade = [material = _fadeMaterial, colorName = _specificMatColorName](Renderer& renderer) {
        FadeAway(renderer, material, colorName);
    };
    Sequence::Run({piece.GetComponent<Renderer>(), fade}, data.partDestroyTime);
}

void ResourceSlicer::OnDeath() {
    if (_refCollider) _refCollider->SetEnabled(false);
    for (const SlicePartDescriptor& part : _slicePartDescriptors) {
        // A trigger no longer blocks, so heroes can walk through the remains. The collider may be
        // gone by now, hence the test.
        if (part.assetCollider) part.assetCollider->SetTrigger(true);
    }
}

}  // namespace game

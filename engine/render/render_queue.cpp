/*
 * Collects what one camera is to draw into batches of instances that share a mesh and a surface.
 * `Gather` resets the lists and lets each renderer on a visible layer submit itself; `LookOf` then
 * supplies its surface and colours, and the `Add` methods file it under a batch. Sorting comes
 * last. A `Look` holds an index into `_surfaces`, so it must not be kept beyond the next `Gather`.
 */
#include "engine/render/render_queue.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/vector_art.h"

namespace engine {
namespace {

/// Clears the patches and paths that lie on the ground.
constexpr float SHADOW_LIFT = 0.05f;
/// At this height a shadow has half its size.
constexpr float SHADOW_HALF_HEIGHT = 8;

}  // namespace

void RenderQueue::Gather(const Camera& camera) {
    _viewProjection = camera.ViewProjection();
    const Mat4 rows = glm::transpose(_viewProjection);
    // In clip space a visible point has x, y and z between -w and w, and each axis gives the two
    // planes for that. glm stores columns, hence the transpose. The planes are not normalized,
    // which is enough for `Sees`, as it looks at the sign alone.
    for (int axis = 0; axis < 3; ++axis) {
        _frustum[axis * 2] = rows[3] + rows[axis];
        _frustum[axis * 2 + 1] = rows[3] - rows[axis];
    }
    _eyePosition = camera.GetTransform().Position();
    _eyeRotation = camera.GetTransform().Rotation();
    _lighting = Sun::Current();

    _surfaces.clear();
    _looks.clear();
    _batchIndices.clear();
    _batches.clear();
    _shadows.clear();
    _sprites.Clear();
    for (const Ref<Renderer>& renderer : Renderer::All()) {
        if (camera.cullingMask.Contains(renderer->GetSceneObject().Layer())) renderer->Submit(*this);
    }
    // Sorting moves the batches, so the places in `_batchIndices` no longer hold: nothing may be
    // added until the next `Gather`.
    SortBatches();
}

bool RenderQueue::Sees(const Bounds& bounds) const {
    const Vec3 extents = bounds.Extents();
    return std::ranges::all_of(_frustum, [&](const Vec4& plane) {
        // The last term is how far the box reaches along the plane's normal. For the plane (1, 0,
        // 0, 5) and an x extent of 2, a centre at x = -6 gives 1 and passes, and one at -8 gives
        // -1 and fails.
        return Dot(Vec3(plane), bounds.center) + plane.w + Dot(glm::abs(Vec3(plane)), extents) >= 0;
    });
}

RenderQueue::Look RenderQueue::LookOf(const Renderer& renderer) {
    const Ref<Material> material = renderer.SharedMaterial();
    // Overrides belong to one renderer, so their look is made anew; the others share one look for
    // each material until the next `Gather`.
    if (!renderer.Overrides().Entries().empty()) return MakeLook(material.Get(), renderer.Overrides());
    const auto [known, isNew] = _looks.try_emplace(material);
    if (isNew) known->second = MakeLook(material.Get(), {});
    return known->second;
}

RenderQueue::Look RenderQueue::MakeLook(const Material* material, const PropertyBlock& overrides) {
    Surface surface;
    Look look;
    const auto take = [&](const PropertyBlock& block) {
        for (const auto& [id, value] : block.Entries()) {
            if (id == COLOR_PROPERTY) {
                look.color = block.GetColor(id).ToBytes();
            } else if (id == TINT_PROPERTY) {
                look.tint = block.GetColor(id).ToBytes();
            } else if (id == FLASH_PROPERTY) {
                look.flash = block.GetColor(id).ToBytes();
            } else {
                surface.properties.Set(id, value);
            }
        }
    };
    if (material) {
        surface = {material->shader,      material->blend, material->lit,
                   material->doubleSided, material->order, material->behind};
        take(*material);
    }
    // Taken after the material, so that an override replaces the material's value.
    take(overrides);

    // When no equal surface is found, this is the size of the list, which is just where the new
    // one goes.
    look.surface = static_cast<int>(std::ranges::find(_surfaces, surface) - _surfaces.begin());
    if (look.surface == std::ssize(_surfaces)) _surfaces.push_back(std::move(surface));
    return look;
}

void RenderQueue::AddMesh(const Ref<Mesh>& mesh, const Mat4& toWorld, const Look& look, int bone, int piece) {
    Add({.mesh = mesh, .surface = look.surface, .bone = bone, .piece = piece}, toWorld, look, {});
}

void RenderQueue::AddFigure(const Ref<BakedAnimation>& animation, const BakedAnimator::Blend& blend,
                            const Mat4& toWorld, const Look& look) {
    Add({animation->GetMesh(), look.surface, ALL_BONES, animation, blend.fade > 0}, toWorld, look,
        Vec3(blend.pose, blend.fadingPose, blend.fade));
}

void RenderQueue::Add(BatchKey key, const Mat4& toWorld, const Look& look, const Vec3& pose) {
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles, so such instances need a batch of their own.
    key.mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    const auto [index, isNew] = _batchIndices.try_emplace(key, _batches.size());
    if (isNew) _batches.push_back({key});
    const Mat4 rows = glm::transpose(toWorld);
    _batches[index->second].instances.push_back({{rows[0], rows[1], rows[2]}, look.color, look.tint, look.flash, pose});
}

void RenderQueue::AddShadow(const Vec3& position, float radius) {
    const float height = std::max(position.y - _lighting.groundHeight, 0.0f);
    // At height 8 the factor is 8 / 16, at 24 it is 8 / 32. What lies below the ground counts as
    // height 0.
    radius *= SHADOW_HALF_HEIGHT / (SHADOW_HALF_HEIGHT + height);
    // Shifted a little away from the sun, it peeks out from under what stands on it.
    const Vec3 center = Flat(position) + Flat(Normalized(_lighting.direction)) * (radius * 0.3f) +
                        UP * (_lighting.groundHeight + SHADOW_LIFT);
    if (radius > 0 && Sees({center, Flat(Vec3(radius * 2))})) _shadows.push_back({center, radius});
}

Ref<Texture> RenderQueue::SoftDot() {
    if (!_softDot) {
        const VectorShape dot{.circle = Vec3(32, 32, 20), .blur = 11};
        Pixmap pixels(64, 64);
        Paint(pixels, {&dot, 1});
        _softDot = Texture::Create(std::move(pixels));
    }
    return _softDot;
}

void RenderQueue::SortBatches() {
    const auto distance = [this](const Instance& instance) {
        return SqrLength(Vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w) - _eyePosition);
    };
    for (Batch& batch : _batches) {
        if (SurfaceOf(batch).blend == BlendMode::OPAQUE) continue;
        // Blended instances go from far to near, so the front one gives the batch its farthest
        // distance. `Add` fills each batch as it makes it, so there is a front.
        std::ranges::stable_sort(batch.instances, std::greater(), distance);
        batch.distance = distance(batch.instances.front());
    }
    // Batches that need the same program stand together, since changing it is dear.
    std::ranges::stable_sort(_batches, {}, [this](const Batch& batch) {
        // Opaque batches come first, then lower orders, then farther batches. Opaque ones all keep
        // the same starting distance, so among those of one order the surface decides next.
        const Surface& surface = SurfaceOf(batch);
        return std::tuple(surface.blend != BlendMode::OPAQUE, surface.order, -batch.distance, batch.key.surface,
                          batch.key.animation.WasSet(), batch.key.fading);
    });
}

}  // namespace engine

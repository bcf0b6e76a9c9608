#pragma once

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/baked_animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/sun.h"

namespace engine {

class Camera;

/// What one camera sees, culled and sorted into as few draw calls as can be. It makes no call to the device.
class RenderQueue {
public:
    /// All of a material that the instances of one draw call must have in common.
    struct Surface {
        Ref<Shader> shader;
        BlendMode blend = BlendMode::OPAQUE;
        bool lit = true;
        bool doubleSided = false;
        int order = 0;
        bool behind = false;
        PropertyBlock properties;

        bool operator==(const Surface&) const = default;
    };

    /// A surface, and the colours that each instance has for itself.
    struct Look {
        int surface = 0;
        glm::u8vec4 color{255};
        glm::u8vec4 tint{255};
        glm::u8vec4 flash{0};
    };

    /// Laid out for the device.
    struct Instance {
        std::array<Vec4, 3> rows;
        glm::u8vec4 color;
        glm::u8vec4 tint;
        glm::u8vec4 flash;
        /// The pose, the fading pose and its share.
        Vec3 pose;
    };

    static constexpr int ALL_BONES = -1;
    static constexpr int WHOLE_MESH = -1;

    struct BatchKey {
        Ref<Mesh> mesh;
        int surface = 0;
        int bone = ALL_BONES;
        Ref<BakedAnimation> animation;
        bool fading = false;
        bool mirrored = false;
        /// Of a mesh in pieces.
        int piece = WHOLE_MESH;

        auto operator<=>(const BatchKey&) const = default;
    };

    struct Batch {
        BatchKey key;
        std::vector<Instance> instances;
        /// Of its farthest instance; kept for blended batches only.
        float distance = 0;
    };

    struct Shadow {
        Vec3 center;
        float radius = 0;
    };

    /// Asks every renderer on the camera's layers, and orders the batches: the opaque first, then by order, then
    /// from far to near.
    void Gather(const Camera& camera);

    const Mat4& ViewProjection() const { return _viewProjection; }
    const Vec3& EyePosition() const { return _eyePosition; }
    const Quat& EyeRotation() const { return _eyeRotation; }
    const Lighting& GetLighting() const { return _lighting; }
    bool Sees(const Bounds& bounds) const;

    Look LookOf(const Renderer& renderer);
    void AddMesh(const Ref<Mesh>& mesh, const Mat4& toWorld, const Look& look, int bone = ALL_BONES,
                 int piece = WHOLE_MESH);
    void AddFigure(const Ref<BakedAnimation>& animation, const BakedAnimator::Blend& blend, const Mat4& toWorld,
                   const Look& look);
    /// On the ground below `position`, and smaller the higher that is.
    void AddShadow(const Vec3& position, float radius);
    /// Sprites and ribbons in the space of the world. Meshes hide them, and they hide nothing.
    DrawList& Sprites() { return _sprites; }
    /// White, and fading out to its edge.
    Ref<Texture> SoftDot();

    const std::vector<Batch>& Batches() const { return _batches; }
    const Surface& SurfaceOf(const Batch& batch) const { return _surfaces[batch.key.surface]; }
    const std::vector<Shadow>& Shadows() const { return _shadows; }

private:
    Look MakeLook(const Material* material, const PropertyBlock& overrides);
    void Add(BatchKey key, const Mat4& toWorld, const Look& look, const Vec3& pose);
    void SortBatches();

    Mat4 _viewProjection;
    std::array<Vec4, 6> _frustum;
    Vec3 _eyePosition;
    Quat _eyeRotation;
    Lighting _lighting;

    std::vector<Surface> _surfaces;
    std::unordered_map<Ref<Material>, Look> _looks;
    std::map<BatchKey, std::size_t> _batchIndices;
    std::vector<Batch> _batches;
    std::vector<Shadow> _shadows;
    DrawList _sprites;
    Ref<Texture> _softDot;
};

}  // namespace engine

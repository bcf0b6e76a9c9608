#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace engine {

class Mesh;
class RenderQueue;

/// Something in the world that cameras draw while it is active and enabled.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The active renderers, in no particular order. The list is good until one is activated or deactivated.
    static std::span<const Ref<Renderer>> All();

    /// A mesh carries its own colours, so only the first material is drawn. Without one, it is plainly lit.
    const std::vector<Ref<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }
    /// The first material, which other renderers may share.
    Ref<Material> SharedMaterial() const { return materials.empty() ? Ref<Material>() : materials.front(); }
    void SetMaterial(const Ref<Material>& material);
    /// Replaces the first material with a copy that is this renderer's alone and goes with it, unless it has already.
    Ref<Material> OwnMaterial();

    /// Values that win over the material's, for this renderer only.
    PropertyBlock& Overrides() { return properties; }
    const PropertyBlock& Overrides() const { return properties; }
    /// The main colour as drawn. Setting it makes an override.
    Color GetColor() const;
    void SetColor(const Color& value) { properties.SetColor(value); }

    /// Hands over what one camera should draw.
    virtual void Submit(RenderQueue& queue) = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::vector<Ref<Material>> materials;
    PropertyBlock properties;

    Ref<Material> _ownMaterial;
    std::size_t _listIndex = 0;
};

/// Draws a mesh.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Ref<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(const Ref<Mesh>& value) { mesh = value; }
    /// In the world, with the bones at rest.
    Bounds GetBounds() const;

    void Submit(RenderQueue& queue) override;

    /// The radius of the blob shadow on the ground below it; 0 for none.
    float shadow = 0;

protected:
    /// True when the mesh is out of view. It submits the shadow, which may not be. `reach` widens the bounds by that
    /// share of their size, for limbs that move.
    bool Cull(RenderQueue& queue, float reach) const;

    Ref<Mesh> mesh;
};

/// Draws a mesh whose bones follow the scene objects of the same paths below it, so that an animator can move them.
/// It makes those that are missing, and puts all of them in the pose of rest.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    void Submit(RenderQueue& queue) override;

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Transform>> _bones;
};

}  // namespace engine

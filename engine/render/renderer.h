#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace engine {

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

}  // namespace engine

#pragma once

#include "engine/render/shader.h"

namespace engine {

enum class BlendMode { OPAQUE, ALPHA, ADDITIVE };
void Describe(EnumType<BlendMode>& type);

/// How a surface is drawn: a shader and its named properties. Materials with equal values share draw calls, so a
/// copy costs nothing to draw. One made in code belongs to the content library until `Content::Release`.
class Material : public DataAsset, public PropertyBlock {
public:
    static void Describe(Type<Material>& type);

    /// It starts with the shader's defaults.
    static Ref<Material> Create(const Ref<Shader>& shader = {});
    Ref<Material> Clone() const;

    /// Unset: the colours of the mesh, as they are.
    Ref<Shader> shader;
    BlendMode blend = BlendMode::OPAQUE;
    bool lit = true;
    bool doubleSided = false;
    /// Among blended materials, lower draws first; below 0 it lies under the blob shadows. Opaque ones are ordered
    /// likewise among themselves.
    int order = 0;
    /// It shows only where something nearer, drawn before it, covers it, and it covers nothing itself: a silhouette
    /// through what hides a figure. Give it a higher `order` than what may hide it, and the figure a higher one still.
    bool behind = false;

protected:
    void OnLoaded() override;

private:
    /// As written in content. `OnLoaded` lays them over the shader's defaults.
    PropertyBlock properties;
};

}  // namespace engine

#pragma once

#include "core/layer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace core {

/// Beside a camera: sends its picture through a material of its own. Screen positions here run from 0 to 1, from the
/// bottom left. The shaders are in content/shaders/screen.
class ScreenEffect : public Component, public IScreenEffect {
public:
    static void Describe(Type<ScreenEffect>& type);

    void OnRenderImage(const Ref<Texture>& source, const Ref<RenderTexture>& destination) override;
    const Ref<Material>& GetMaterial() const { return material; }

    Ref<Shader> shader;
    /// From 0, where the picture is untouched, to 1.
    float Progress = 0;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    /// Before each picture.
    virtual void WriteProperties(PropertyBlock& properties) = 0;

    Ref<Material> material;
};

}  // namespace core

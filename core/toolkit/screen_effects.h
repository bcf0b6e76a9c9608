#pragma once

#include "core/layer.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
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

/// A ring that runs outwards and bends the picture under it.
class ShockWave : public ScreenEffect {
public:
    static void Describe(Type<ShockWave>& type);

    float WaveWidth = 0.1f;
    float Force = 0.1f;
    Vec2 Origin;

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

/// An effect that spreads over the screen as a mask says, its darkest parts first.
class MaskedScreenEffect : public ScreenEffect {
public:
    static void Describe(Type<MaskedScreenEffect>& type);

    /// How soft the spreading edge is.
    float Gradient = 1;
    /// Of the mask.
    Vec2 Offset;
    Vec2 Scale{1};

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

/// Pushes the picture about, in the directions that the red and green of a mask give.
class Deform : public MaskedScreenEffect {
public:
    static void Describe(Type<Deform>& type);

    float Force = 0;
    Ref<Texture> Mask;

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

/// Eats the picture away into one colour.
class Dissolve : public MaskedScreenEffect {
public:
    static void Describe(Type<Dissolve>& type);

    Ref<Texture> DissolveMask;
    Color DissolveColor = Color::Black();
    /// The mask follows the camera by this much, which replaces `Offset`.
    float PerspectiveFactor = 1;

protected:
    void WriteProperties(PropertyBlock& properties) override;
};

/// Streaks the picture towards a point. It switches itself off where its shader does not work.
class DirectionalBlur : public ScreenEffect {
public:
    static constexpr float DefaultDpi = 458;

    static void Describe(Type<DirectionalBlur>& type);
    /// The screen's, or the default when it reports none.
    static float Dpi();

    /// About how many seconds the blur takes to follow `Progress`.
    float smoothTime = 0;
    float blurStrength = 0;
    Vec2 ScreenSpaceCenter;

protected:
    void OnCreated() override;
    void WriteProperties(PropertyBlock& properties) override;

private:
    float actualProgress = 0;
    float progressVelocity = 0;
};

}  // namespace core

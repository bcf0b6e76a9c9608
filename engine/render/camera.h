#pragma once

#include "engine/math/color.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/transform.h"

namespace engine {

class RenderTexture;
class Texture;

/// Draws the world from its scene object's pose. Screen positions are pixels from the bottom left.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The active camera tagged "MainCamera", or else the first that draws to the screen.
    static Ref<Camera> Main();
    /// The active cameras in the order they draw.
    static std::vector<Ref<Camera>> All();

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    Vec2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    /// z is the distance in front of the camera, and negative behind it.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(const Vec2& screen) const;

    float fieldOfView = 60;
    float nearClip = 0.5f;
    float farClip = 300;
    bool orthographic = false;
    /// Half the height that an orthographic camera shows.
    float orthographicSize = 5;
    /// Lower draws first. The first camera of a target fills it with its background; later ones draw over that.
    int depth = 0;
    Color backgroundColor = Color::FromBytes(0x8F, 0xD3, 0xF4);
    LayerMask cullingMask = LayerMask::All();
    /// Unset: the screen.
    Ref<RenderTexture> targetTexture;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// A component beside a camera that reworks the camera's picture. It must fill `destination`, with `Graphics::Blit`.
class IScreenEffect {
public:
    virtual ~IScreenEffect() = default;
    virtual void OnRenderImage(const Ref<Texture>& source, const Ref<RenderTexture>& destination) = 0;
};

}  // namespace engine

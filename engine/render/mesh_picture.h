#pragma once

#include "engine/math/quaternion.h"
#include "engine/render/pixmap.h"
#include "engine/scene/ref.h"

namespace engine {

class Mesh;

/// A lit and outlined portrait of a mesh, made without a display.
struct MeshPicture {
    static void Describe(Type<MeshPicture>& type);

    Ref<Mesh> mesh;
    /// Degrees. At 0 the mesh faces the viewer; `pitch` looks down on it.
    float yaw = 30;
    float pitch = 20;
    /// At 1 the mesh just fits.
    float zoom = 1;
    /// In pixels.
    Vec2 offset;
    Color tint = Color::FromBytes(0x2F, 0x80, 0xED);
    float outline = 4;
    Color outlineColor = Color::FromBytes(0x1B, 0x23, 0x40);
};

/// Paints the portrait over the picture.
void Paint(Pixmap& canvas, const MeshPicture& picture);

}  // namespace engine

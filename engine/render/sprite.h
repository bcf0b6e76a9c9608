#pragma once

#include <optional>

#include "engine/render/mesh_picture.h"
#include "engine/render/texture.h"
#include "engine/render/vector_art.h"

namespace engine {

/// A rectangle of a texture, with a pivot and the borders that slicing keeps unstretched. One from content may be
/// painted from vector shapes or from a mesh instead, which happens when its texture is first asked for.
class Sprite : public DataAsset {
public:
    static void Describe(Type<Sprite>& type);

    /// `area` is in pixels, and `pivot` a fraction of it.
    static Ref<Sprite> Create(const Ref<Texture>& texture, const Rect& area, const Vec2& pivot = Vec2(0.5f));

    Ref<Texture> GetTexture();
    /// In pixels of the texture.
    const Rect& GetRect() const { return rect; }
    Vec2 Size() const { return rect.Size(); }
    /// The rectangle as a fraction of the texture.
    Rect Uv();
    const Vec2& Pivot() const { return pivot; }
    /// Left, bottom, right and top, in pixels. A pixel is one unit of a canvas.
    const Vec4& Border() const { return border; }
    /// For a sprite renderer.
    float PixelsPerUnit() const { return pixelsPerUnit; }

protected:
    void OnLoaded() override;

private:
    Ref<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f};
    Vec4 border;
    float pixelsPerUnit = 100;

    Vec2 size{128};
    std::vector<VectorShape> shapes;
    /// Painted over the shapes.
    std::optional<MeshPicture> picture;
};

}  // namespace engine

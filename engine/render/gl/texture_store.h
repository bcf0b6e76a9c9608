#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/handle.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// The device's copies of textures, and the framebuffers of those that are drawn into.
class TextureStore : public Object {
public:
    TextureStore();

    /// To the active unit, up to date. No texture is a white one.
    void Bind(const Ref<Texture>& texture);
    /// Makes it what is drawn into, with a viewport to match.
    void BindTarget(RenderTexture& target, bool withDepth);
    /// Frees the copies of textures that are gone.
    void Sweep();

private:
    struct Copy {
        TextureName name;
        glm::ivec2 size;
        std::uint32_t version = 0;
        std::optional<Framebuffer> framebuffer;
        std::optional<Renderbuffer> depth;
    };

    Copy& BindCopy(Texture& texture);
    void ReadBack(const Ref<Texture>& target, Pixmap& pixels);

    std::map<Ref<Texture>, Copy> _copies;
    TextureName _white;
};

/// A render texture that follows the size it is asked for, and goes with its owner.
class ScratchTarget {
public:
    ScratchTarget() = default;
    ~ScratchTarget();
    ScratchTarget(const ScratchTarget&) = delete;
    ScratchTarget& operator=(const ScratchTarget&) = delete;

    const Ref<RenderTexture>& Sized(const Vec2& size);

private:
    Ref<RenderTexture> _texture;
};

}  // namespace engine::gl

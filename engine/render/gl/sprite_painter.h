#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/sprite_atlas.h"

namespace engine::gl {

/// Gathers any number of draw lists into one draw call.
class SpritePainter {
public:
    explicit SpritePainter(Device& device);

    /// `toClip` leads from the list's space to that of the device, on a target of `pixels`.
    void Add(const DrawList& list, const Mat4& toClip, const Vec2& pixels);
    void Flush();

private:
    struct Vertex {
        Vec4 position;
        Vec3 uvAndGrey;
        glm::u8vec4 color;
    };

    Device& _device;
    SpriteAtlas _atlas;
    VertexArray _layout;
    Buffer _vertexBuffer;
    Buffer _indexBuffer;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}  // namespace engine::gl

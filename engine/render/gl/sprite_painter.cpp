/*
 * Turns the shapes of draw lists into triangles in clip space and draws what has gathered with one
 * call per Flush. Add finds each shape's texture a place in the shared atlas and appends vertices
 * and indices. Add flushes by itself only when the atlas has no place for a texture, so the last
 * Add needs a Flush after it.
 */
#include "engine/render/gl/sprite_painter.h"

#include "engine/render/gl/upload.h"

namespace engine::gl {
namespace {

/// How often the texture can be halved and still have a texel for each pixel of the shape.
int HalvingsFor(std::span<const DrawList::Vertex> shape, const Vec2& texels, const Mat4& toClip, const Vec2& pixels) {
    constexpr int MOST_HALVINGS = 5;
    // Filtering takes two texels along each axis, so up to about that many to a pixel lose nothing.
    constexpr float MOST_TEXELS_PER_PIXEL = 2.2f;

    const auto onScreen = [&](const DrawList::Vertex& vertex) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        // Clip space is 2 wide, hence the half; only distances between corners matter here.
        return Vec2(clip) / clip.w * pixels * 0.5f;
    };
    const Vec2 corner = onScreen(shape[1]);
    const auto density = [&](const DrawList::Vertex& end) {
        return Length((end.uv - shape[1].uv) * texels) / std::max(Distance(onScreen(end), corner), MIN_LENGTH);
    };
    // The less dense edge decides, so that neither axis is left with too few texels. At 10 texels
    // to a pixel the excess is 4.5, then 2.3, 1.1 and 0.57, which makes 3 halvings.
    float excess = std::min(density(shape[0]), density(shape[2])) / MOST_TEXELS_PER_PIXEL;
    int halvings = 0;
    for (; excess > 1 && halvings < MOST_HALVINGS; excess /= 2) ++halvings;
    return halvings;
}

}  // namespace

SpritePainter::SpritePainter(Device& device) : _device(device) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    FeedInput<Vertex>(0, 4, GL_FLOAT, offsetof(Vertex, position));
    FeedInput<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, uvAndGrey));
    FeedInput<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void SpritePainter::Add(const DrawList& list, const Mat4& toClip, const Vec2& pixels) {
    for (const DrawList::Shape& shape : list.Shapes()) {
        const auto corners = std::span(list.Vertices()).subspan(shape.first, shape.count);
        const int halvings = shape.texture ? HalvingsFor(corners, shape.texture->Size(), toClip, pixels) : 0;
        std::optional<Rect> place = _atlas.Locate(shape.texture, halvings);
        if (!place) {
            // Vertices gathered so far hold places in the atlas as it is now, so they have to be
            // drawn before Clear.
            Flush();
            _atlas.Clear();
            place = _atlas.Locate(shape.texture, halvings);
        }

        const auto first = static_cast<std::uint32_t>(_vertices.size());
        for (const DrawList::Vertex& corner : corners) {
            const float alpha = Clamp01(corner.color.a);
            // A uv beyond 0 to 1 would reach outside the texture's own place in the atlas.
            const Vec2 uv = place->Min() + glm::clamp(corner.uv, 0.0f, 1.0f) * place->Size();
            // With alpha multiplied in, a colour that covers nothing is simply added.
            const Color color = (corner.color * alpha).WithAlpha(shape.additive ? 0 : alpha);
            _vertices.push_back({toClip * Vec4(corner.position, 1), {uv, shape.greyscale}, color.ToBytes()});
        }
        // A fan around the first corner: four corners give 0 1 2 and 0 2 3.
        for (std::uint32_t i = 2; i < shape.count; ++i)
            _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    }
}

void SpritePainter::Flush() {
    if (_indices.empty()) return;
    _device.Use(Pass::SPRITE);
    _atlas.Bind();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The element buffer's binding is part of the vertex array, so the layout is bound before the
    // indices are uploaded.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    _device.CountDrawCall(_indices.size() / 3);
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine::gl

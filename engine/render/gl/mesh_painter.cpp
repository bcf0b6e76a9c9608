/*
 * Turns the batches of a render queue into instanced draw calls. All instances go into one buffer
 * in batch order, and the batches are drawn in that same order, with surface state set again only
 * where the surface or the pass changes. Meshes and poses are copied to the device when a batch
 * first needs them and stay until a sweep finds their owners gone. Lighting is written to the
 * shared uniforms before the first program is used.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/render/gl/upload.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

using Instance = RenderQueue::Instance;
using Shadow = RenderQueue::Shadow;

struct MeshVertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 color;
    glm::u8vec4 tintGlowBone;
};

/// A triangle takes its colour and normal from its last vertex alone. So each face needs only one vertex of its own
/// and can share the others, which leaves a third as many to be transformed.
class VertexSharer {
public:
    // Corners that match exactly in position and bone become one vertex. The face then claims a
    // vertex that no other face holds, for its normal and colours, and rotates it to the front,
    // which keeps the winding. A quad a, b, c, d with a in front gives the triangles b c a and c d
    // a, so both end on the claimed vertex.
    void AddFace(const Mesh::Face& face) {
        std::vector<std::uint32_t> corners;
        for (const Vec3& corner : face.corners) {
            const auto [known, isNew] = _shared.try_emplace({corner.x, corner.y, corner.z, face.bone}, vertices.size());
            if (isNew) AddVertex({corner, {}, {}, glm::u8vec4(0, 0, face.bone, 0)});
            corners.push_back(known->second);
        }
        const auto unclaimed = std::ranges::find_if(corners, [this](std::uint32_t index) { return !_claimed[index]; });
        if (unclaimed != corners.end()) {
            std::ranges::rotate(corners, unclaimed);
        } else {
            // With every corner claimed, the face gets a copy of its first one. The copy stays out
            // of `_shared`, so later faces still find the original. It is passed by value, since
            // growing the array could move the element.
            corners.front() = AddVertex(vertices[corners.front()]);
        }

        MeshVertex& own = vertices[corners.front()];
        own.normal = glm::i8vec4(glm::round(face.Normal() * 127.0f), 0);
        own.color = face.color.ToBytes();
        own.tintGlowBone = glm::u8vec4(face.tinted ? 255 : 0, face.glows ? 255 : 0, face.bone, 0);
        _claimed[corners.front()] = true;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            indices.insert(indices.end(), {corners[i - 1], corners[i], corners.front()});
        }
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    std::uint32_t AddVertex(MeshVertex vertex) {
        vertices.push_back(vertex);
        _claimed.push_back(false);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }

    std::map<std::tuple<float, float, float, int>, std::uint32_t> _shared;
    std::vector<bool> _claimed;
};

Pass PassOf(const RenderQueue::BatchKey& key) {
    if (!key.animation) return Pass::MESH;
    return key.fading ? Pass::FADING_MESH : Pass::POSED_MESH;
}

// Blended surfaces leave depth unwritten, so they do not hide what is drawn after them. Alpha adds
// up as coverage in both blended modes: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
void SetBlending(BlendMode mode) {
    glDepthMask(mode == BlendMode::OPAQUE);
    if (mode == BlendMode::OPAQUE) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, mode == BlendMode::ADDITIVE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

/// After `SetBlending`, which decides whether depth is written where nothing is behind.
void SetDepthTest(bool behind) {
    glDepthFunc(behind ? GL_GREATER : GL_LEQUAL);
    if (behind) glDepthMask(GL_FALSE);
}

}  // namespace

// Walks all faces once for each bone, so that the indices of a bone form one run. Two bones with
// 12 and 6 indices give `boneStarts` of 0, 12 and 18. Piece starts must rise strictly, since a
// face is compared with just the next one.
MeshPainter::MeshCopy::MeshCopy(const Mesh& mesh) {
    VertexSharer sharer;
    for (int bone = 0; bone < std::ssize(mesh.Bones()); ++bone) {
        boneStarts.push_back(sharer.indices.size());
        // A mesh in pieces has no other bone, so its faces go in their own order.
        auto piece = mesh.PieceStarts().begin();
        for (std::size_t i = 0; i < mesh.Faces().size(); ++i) {
            if (piece != mesh.PieceStarts().end() && *piece == i) {
                pieceStarts.push_back(sharer.indices.size());
                ++piece;
            }
            if (mesh.Faces()[i].bone == bone) sharer.AddFace(mesh.Faces()[i]);
        }
    }
    boneStarts.push_back(sharer.indices.size());
    if (!pieceStarts.empty()) pieceStarts.push_back(sharer.indices.size());

    // The vertex array must be bound first, as it records the index buffer and the inputs set
    // while it is bound.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, sharer.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, sharer.indices, GL_STATIC_DRAW);
    FeedInput<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    FeedInput<MeshVertex>(1, 4, GL_BYTE, offsetof(MeshVertex, normal));
    FeedInput<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    FeedInput<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, tintGlowBone));
}

MeshPainter::MeshPainter(Device& device) : _device(device) {
    glBindVertexArray(_shadowLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowBuffer);
    FeedInput<Shadow>(0, 3, GL_FLOAT, offsetof(Shadow, center), 1);
    FeedInput<Shadow>(1, 1, GL_FLOAT, offsetof(Shadow, radius), 1);
}

void MeshPainter::Draw(const RenderQueue& queue) {
    SetLighting(queue);
    _instances.clear();
    for (const auto& batch : queue.Batches()) {
        _instances.insert(_instances.end(), batch.instances.begin(), batch.instances.end());
    }
    Upload(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);

    bool shadowsDrawn = false;
    std::optional<std::pair<int, Pass>> inUse;
    std::size_t firstInstance = 0;
    for (const auto& batch : queue.Batches()) {
        const RenderQueue::Surface& surface = queue.SurfaceOf(batch);
        // Shadows go over opaque surfaces and those of negative order, and under the first other
        // blended one. They change blending and culling, but this surface cannot be the one used
        // just before them, so it is set up anew below.
        if (surface.blend != BlendMode::OPAQUE && surface.order >= 0 && !std::exchange(shadowsDrawn, true)) {
            DrawShadows(queue);
        }
        if (const std::pair wanted(batch.key.surface, PassOf(batch.key)); std::exchange(inUse, wanted) != wanted) {
            UseSurface(surface, wanted.second);
        }
        DrawBatch(batch, firstInstance);
        // Grows even when `DrawBatch` draws nothing, because the instances still lie in the
        // buffer: after batches of 3 and 5 the next starts at 8.
        firstInstance += batch.instances.size();
    }
    if (!shadowsDrawn) DrawShadows(queue);
    SetDepthTest(false);
}

void MeshPainter::Sweep() {
    std::erase_if(_meshes, [](const auto& entry) { return !entry.first; });
    std::erase_if(_poses, [](const auto& entry) { return !entry.first; });
}

void MeshPainter::SetLighting(const RenderQueue& queue) {
    const Lighting& lighting = queue.GetLighting();
    PropertyBlock& uniforms = _device.uniforms;
    uniforms.SetMatrix("uViewProjection", queue.ViewProjection());
    uniforms.SetVector("uToSun", -Normalized(lighting.direction));
    uniforms.SetColor("uSunColor", lighting.color);
    uniforms.SetColor("uSkyColor", lighting.skyColor);
    uniforms.SetColor("uGroundColor", lighting.groundColor);
    uniforms.SetColor("uShadowColor", lighting.shadowColor);
}

void MeshPainter::UseSurface(const RenderQueue::Surface& surface, Pass pass) {
    _device.uniforms.SetFloat("uLit", surface.lit ? 1 : 0);
    _device.Use(pass, surface.shader, surface.properties);
    SetBlending(surface.blend);
    SetDepthTest(surface.behind);
    (surface.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
}

// Binds to the active unit, which `Program::Use` leaves at 0, where the shader reads
// `uOwnTexture`. The poses are uploaded once, so a later change to them would not show.
void MeshPainter::BindPoses(const Ref<BakedAnimation>& animation) {
    const auto [entry, isNew] = _poses.try_emplace(animation);
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!isNew) return;

    std::vector<glm::mat3x4> rows;
    // The first three rows of each matrix are kept, one texel each. With 20 bones and 30 poses the
    // texture is 60 wide and 30 high: a line for each pose, three texels for each bone.
    for (const Mat4& matrix : animation->Poses()) rows.emplace_back(glm::transpose(matrix));
    const auto bones = static_cast<GLsizei>(animation->GetMesh()->Bones().size());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, bones * 3, static_cast<GLsizei>(rows.size()) / bones, 0, GL_RGBA,
                 GL_FLOAT, rows.data());
    // ES 3.0 cannot filter 32-bit floats linearly, and the default filter would want mipmaps that
    // are not there.
    SetSampling(GL_NEAREST);
}

void MeshPainter::DrawBatch(const RenderQueue::Batch& batch, std::size_t firstInstance) {
    const RenderQueue::BatchKey& key = batch.key;
    // A first draw builds the copy here, which changes the bound vertex array and buffer, so both
    // are bound again below.
    const MeshCopy& mesh = _meshes.try_emplace(key.mesh, *key.mesh).first->second;
    const bool whole = key.bone == RenderQueue::ALL_BONES;
    std::size_t start = whole ? 0 : mesh.boneStarts[key.bone];
    std::size_t count = (whole ? mesh.boneStarts.back() : mesh.boneStarts[key.bone + 1]) - start;
    // A piece past the last one falls back to the range chosen above. With starts of 0, 36 and 60,
    // piece 1 draws 24 indices from 36, while piece 2 falls back.
    if (key.piece != RenderQueue::WHOLE_MESH && key.piece + 1 < std::ssize(mesh.pieceStarts)) {
        start = mesh.pieceStarts[key.piece];
        count = mesh.pieceStarts[key.piece + 1] - start;
    }
    if (count == 0) return;

    if (key.animation) BindPoses(key.animation);
    glFrontFace(key.mirrored ? GL_CCW : GL_CW);
    glBindVertexArray(mesh.layout);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // ES 3.0 has no draw call that starts at a later instance, so the inputs are pointed at the
    // batch's first one each time. The three rows of the transform must lie at the very start of
    // `Instance`.
    const std::size_t base = firstInstance * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row) FeedInput<Instance>(4 + row, 4, GL_FLOAT, base + row * sizeof(Vec4), 1);
    FeedInput<Instance>(7, 4, GL_UNSIGNED_BYTE, base + offsetof(Instance, color), 1);
    FeedInput<Instance>(8, 4, GL_UNSIGNED_BYTE, base + offsetof(Instance, tint), 1);
    FeedInput<Instance>(9, 4, GL_UNSIGNED_BYTE, base + offsetof(Instance, flash), 1);
    FeedInput<Instance>(10, 3, GL_FLOAT, base + offsetof(Instance, pose), 1);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            BufferOffset(start * sizeof(std::uint32_t)), static_cast<GLsizei>(batch.instances.size()));
    _device.CountDrawCall(count / 3 * batch.instances.size());
}

void MeshPainter::DrawShadows(const RenderQueue& queue) {
    if (queue.Shadows().empty()) return;
    _device.Use(Pass::SHADOW);
    SetBlending(BlendMode::ALPHA);
    SetDepthTest(false);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_shadowLayout);
    Upload(GL_ARRAY_BUFFER, _shadowBuffer, queue.Shadows(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(queue.Shadows().size()));
    _device.CountDrawCall(queue.Shadows().size() * 2);
}

}  // namespace engine::gl

/*
 * Turns a sprite into one quad in the world and adds it to the queue's sprites if the camera sees
 * it. The edges carry both rotation and size, so the corners follow by adding them up.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/render/sprite.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Name("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("billboard", &SpriteRenderer::billboard)
        .Field("additive", &SpriteRenderer::additive);
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    if (!sprite) return;
    const Transform& pose = GetTransform();
    const Quat facing = billboard ? queue.EyeRotation() : pose.Rotation();
    const Vec2 size = sprite->Size() / sprite->PixelsPerUnit() * Vec2(pose.WorldScale());
    const Vec3 right = facing * RIGHT * size.x;
    const Vec3 up = facing * UP * size.y;
    // The pivot lands on the object's position. At scale 1, a sprite of 100 by 50 pixels with 100
    // per unit measures 1 by 0.5, and a centred pivot puts the corner 0.5 left and 0.25 down.
    const Vec3 corner = pose.Position() - right * sprite->Pivot().x - up * sprite->Pivot().y;
    if (!queue.Sees({corner + (right + up) * 0.5f, glm::abs(right) + glm::abs(up)})) return;
    queue.Sprites().AddQuad({corner, corner + up, corner + up + right, corner + right},
                            {sprite->GetTexture(), sprite->Uv(), GetColor(), 0, additive});
}

}  // namespace engine

/*
 * Enters the render types in the registry that the caller passes, and keeps no state of its own.
 * `Texture`, `Shader`, `Material`, `Mesh`, `BakedAnimation` and `Renderer` have no include line
 * here and come in through the other headers, so an include that looks unneeded may still be
 * required.
 */
#include "engine/render/register_types.h"

#include "engine/render/baked_animator.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_slicer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/types/type_registry.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Texture, RenderTexture, Sprite, Shader, Material, Mesh, BakedAnimation>();
    types.Add<Camera, CameraBrain, VirtualCamera, Sun, MeshSlicer>();
    types.Add<Renderer, MeshRenderer, SkinnedMeshRenderer, BakedAnimator, SpriteRenderer, TrailRenderer,
              ParticleSystem>();
}

}  // namespace engine

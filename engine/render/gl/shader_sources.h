#pragma once

#include <string>

#include "engine/render/property_block.h"

namespace engine::gl {

enum class Pass { MESH, POSED_MESH, FADING_MESH, SHADOW, SPRITE, BLIT, SMOOTH_EDGES };

/// The sampler on unit 0, which the painter of a pass binds itself.
inline constexpr PropertyId OWN_TEXTURE{"uOwnTexture"};
inline constexpr int FIRST_MATERIAL_UNIT = 1;

struct ShaderSources {
    std::string vertex;
    std::string fragment;
};

/// The GLSL of a pass, around the functions that a shader from content defines.
ShaderSources ComposeSources(Pass pass, const std::string& custom);

}  // namespace engine::gl

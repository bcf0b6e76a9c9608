#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/graphics.h"

namespace engine::gl {

/// What the painters of one context share.
struct Device {
    void Use(Pass pass, const Ref<Shader>& shader = {}, const PropertyBlock& material = {}) {
        programs.Get(pass, shader).Use(uniforms, material, textures);
    }
    void CountDrawCall(std::size_t triangles) {
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(triangles);
    }

    ProgramCache programs;
    TextureStore textures;
    /// Those that come from the frame and the camera.
    PropertyBlock uniforms;
    FrameStatistics statistics;
};

}  // namespace engine::gl

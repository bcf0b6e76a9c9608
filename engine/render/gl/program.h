#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/material.h"

namespace engine::gl {

class TextureStore;

/// A linked pair of shaders.
class Program {
public:
    /// Throws `FormatError` with what the compiler said.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes it current and sets every uniform, from `frame` or else from `material`.
    void Use(const PropertyBlock& frame, const PropertyBlock& material, TextureStore& textures) const;

private:
    struct Uniform {
        PropertyId id;
        GLint location;
        GLenum type;
    };

    GLuint _name = 0;
    std::vector<Uniform> _uniforms;
};

/// Compiles each pass for each shader once.
class ProgramCache {
public:
    /// A shader that does not compile is logged, and the plain pass stands in for it.
    const Program& Get(Pass pass, const Ref<Shader>& shader = {});

private:
    std::map<std::pair<Pass, Ref<Shader>>, Program> _programs;
};

}  // namespace engine::gl

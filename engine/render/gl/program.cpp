/*
 * Builds shader programs from source and feeds them their uniforms. `ProgramCache::Get` looks up a
 * program by pass and shader, or else composes its sources and compiles it. The constructor lists
 * the active uniforms once, and `Use` walks that list each time to copy in the current values.
 */
#include "engine/render/gl/program.h"

#include <fmt/format.h>

#include <array>

#include "engine/render/gl/texture_store.h"
#include "engine/system/log.h"

namespace engine::gl {
namespace {

using Message = std::array<GLchar, 1024>;

/// Gives the compiler's complaint, if it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : _name(glCreateProgram()) {
    const std::string complaints =
        Attach(_name, GL_VERTEX_SHADER, vertexSource) + Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    Message text{};
    if (!linked) {
        glGetProgramInfoLog(_name, text.size(), nullptr, text.data());
        // A constructor that throws gets no destructor call, so the name is deleted here.
        glDeleteProgram(_name);
        throw FormatError(complaints.empty() ? text.data() : complaints);
    }

    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, text.size(), nullptr, &size, &type, text.data());
        _uniforms.push_back({text.data(), glGetUniformLocation(_name, text.data()), type});
    }
}

void Program::Use(const PropertyBlock& frame, const PropertyBlock& material, TextureStore& textures) const {
    glUseProgram(_name);
    GLint unit = FIRST_MATERIAL_UNIT;
    for (const auto& [id, location, type] : _uniforms) {
        // A value in the frame's block wins over the material's of the same name. Types without a
        // line below, such as integers, keep the value they have in the program.
        const PropertyBlock& block = frame.HasProperty(id) ? frame : material;
        const Vec4 value = block.GetVector(id);
        if (type == GL_FLOAT) glUniform1f(location, value.x);
        if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &value.x);
        if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &value.x);
        if (type == GL_FLOAT_VEC4) glUniform4fv(location, 1, &value.x);
        if (type == GL_FLOAT_MAT4) glUniformMatrix4fv(location, 1, GL_FALSE, &block.GetMatrix(id)[0].x);
        // `OWN_TEXTURE` keeps its initial 0 and so reads unit 0. The other samplers count up from
        // unit 1, and unit 0 is made active again at the end for the painters to bind to.
        if (type == GL_SAMPLER_2D && id != OWN_TEXTURE) {
            glActiveTexture(GL_TEXTURE0 + unit);
            textures.Bind(block.GetTexture(id));
            glUniform1i(location, unit++);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

const Program& ProgramCache::Get(Pass pass, const Ref<Shader>& shader) {
    if (shader.WasSet() && !(shader && shader->IsSupported())) return Get(pass);
    if (const auto known = _programs.find({pass, shader}); known != _programs.end()) return known->second;
    try {
        const ShaderSources sources = ComposeSources(pass, shader ? shader->Source() : "");
        return _programs.try_emplace({pass, shader}, sources.vertex, sources.fragment).first->second;
    } catch (const FormatError& error) {
        // The plain pass has nothing to fall back on, and calling `Get(pass)` again from here
        // would never end.
        if (!shader) throw;
        Log::Error(fmt::format("{}: {}", shader->Path(), error.what()));
        shader->MarkRefused();
        return Get(pass);
    }
}

}  // namespace engine::gl

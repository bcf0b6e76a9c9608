#pragma once

#include <GLES3/gl3.h>

/// The only code that calls OpenGL. All of it needs a current context, and only .cpp files include its headers.
namespace engine::gl {

/// Owns one name of the device.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    ~Handle() { Delete(1, &_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl

#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/gl/handle.h"

namespace engine::gl {

template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// An offset into the bound buffer, in the form that the device takes it.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Feeds a shader input from a member of the `Record`s in the bound buffer. Bytes arrive as fractions.
template <class Record>
void FeedInput(GLuint location, GLint count, GLenum type, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Record), BufferOffset(offset));
    glVertexAttribDivisor(location, divisor);
}

/// For the bound texture, which has no smaller levels.
inline void SetSampling(GLint filter, GLint wrap = GL_CLAMP_TO_EDGE) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl

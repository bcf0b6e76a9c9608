/*
 * Keeps a GL copy of each texture it binds and refreshes the copy when the texture's version
 * differs. Bind and BindTarget both go through BindCopy, which finds or makes the copy; BindTarget
 * adds a framebuffer and hands the texture a callback that fetches drawn pixels through ReadBack.
 * ScratchTarget stands apart and owns one render texture, replaced when another size is asked for.
 */
#include "engine/render/gl/texture_store.h"

#include "engine/content/content.h"
#include "engine/render/gl/upload.h"

namespace engine::gl {
namespace {

void FillBoundTexture(const Pixmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Data().data());
}

}  // namespace

TextureStore::TextureStore() {
    glBindTexture(GL_TEXTURE_2D, _white);
    FillBoundTexture(Pixmap(1, 1, Color::White()));
    // The default filter would ask for smaller levels, without which the texture counts as
    // incomplete.
    SetSampling(GL_NEAREST);
}

void TextureStore::Bind(const Ref<Texture>& texture) {
    if (texture) {
        BindCopy(*texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, _white);
    }
}

TextureStore::Copy& TextureStore::BindCopy(Texture& texture) {
    Copy& copy = _copies[texture];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.version != texture.Version()) {
        FillBoundTexture(texture.Pixels());
        SetSampling(GL_LINEAR, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        // A depth buffer of the old size no longer fits; BindTarget makes a new one when depth is
        // next wanted.
        if (copy.size != glm::ivec2(texture.Size())) copy.depth.reset();
        copy.size = texture.Size();
        copy.version = texture.Version();
    }
    return copy;
}

void TextureStore::BindTarget(RenderTexture& target, bool withDepth) {
    Copy& copy = BindCopy(target);
    const bool isNew = !copy.framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, isNew ? copy.framebuffer.emplace() : *copy.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
    if (withDepth && !copy.depth) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depth.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, copy.size.x, copy.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.depth);
    }
    glViewport(0, 0, copy.size.x, copy.size.y);

    const Ref<Texture> drawn(target);
    target.MarkDrawn({this, [drawn](TextureStore& self, Pixmap& pixels) { self.ReadBack(drawn, pixels); }});
    // Taking over the version keeps the next BindCopy from uploading the pixels in memory over
    // what was drawn.
    copy.version = target.Version();
}

void TextureStore::ReadBack(const Ref<Texture>& target, Pixmap& pixels) {
    // Only the read binding changes, so the current draw target stays bound.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, *_copies.at(target).framebuffer);
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
}

void TextureStore::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.first; });
}

ScratchTarget::~ScratchTarget() {
    if (_texture) Content::Release(_texture);
}

const Ref<RenderTexture>& ScratchTarget::Sized(const Vec2& size) {
    if (_texture && _texture->Size() != size) Content::Release(_texture);
    // Relies on Release leaving `_texture` empty, so that this line makes the replacement.
    if (!_texture) _texture = RenderTexture::Create(RoundToInt(size.x), RoundToInt(size.y));
    return _texture;
}

}  // namespace engine::gl

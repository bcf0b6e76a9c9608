/*
 * Puts off the copy of drawn pixels until somebody reads them. A draw leaves its callback and its
 * version here, and a read runs that callback only while no later change has raised the version.
 */
#include "engine/render/render_texture.h"

#include <utility>

#include "engine/content/content.h"

namespace engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Name("RenderTexture").Base<Texture>().Field("size", &RenderTexture::size);
}

Ref<RenderTexture> RenderTexture::Create(int width, int height) {
    Pixmap pixels(width, height);
    const Ref<RenderTexture> texture = Content::Create<RenderTexture>();
    texture->SetPixels(std::move(pixels));
    return texture;
}

void RenderTexture::OnLoaded() {
    const int width = RoundToInt(size.x);
    const int height = RoundToInt(size.y);
    if (const std::optional<std::string> why = Pixmap::RefuseSize(width, height)) throw FormatError("size: it " + *why);
    SetPixels(Pixmap(width, height));
}

const Pixmap& RenderTexture::Pixels() {
    if (_drawnVersion == Version()) std::exchange(_readBack, nullptr)(_pixels);
    return _pixels;
}

void RenderTexture::MarkDrawn(Callback<Pixmap&> readBack) {
    // The change is marked first because that raises the version, and Pixels compares the raised
    // one with the version noted below.
    MarkChanged({0, 0, Width(), Height()});
    _readBack = std::move(readBack);
    _drawnVersion = Version();
}

}  // namespace engine

#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture that a camera or `Graphics::Blit` draws into. Reading its pixels waits for the device.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);
    static Ref<RenderTexture> Create(int width, int height);

    const Pixmap& Pixels() override;
    /// The device has drawn into it, and `readBack` fetches the result.
    void MarkDrawn(Callback<Pixmap&> readBack);

protected:
    void OnLoaded() override;

private:
    Vec2 size{256};

    Callback<Pixmap&> _readBack;
    std::uint32_t _drawnVersion = 0;
};

}  // namespace engine

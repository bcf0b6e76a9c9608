#pragma once

#include <string>

#include "engine/content/data_asset.h"
#include "engine/render/pixmap.h"
#include "engine/scene/callback.h"

namespace engine {

/// A picture that can be drawn. Its pixels are always readable, and a change shows in the next frame.
/// One made in code belongs to the content library until `Content::Release`.
class Texture : public DataAsset {
public:
    static void Describe(Type<Texture>& type);

    static Ref<Texture> Create(int width, int height);
    static Ref<Texture> Create(Pixmap pixels);
    /// White and transparent, to be filled with `WriteAlpha`.
    static Ref<Texture> CreateAlphaOnly(int width, int height);

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    Vec2 Size() const { return Vec2(Width(), Height()); }

    virtual const Pixmap& Pixels() { return _pixels; }
    /// The texture takes the size of the picture.
    void SetPixels(Pixmap pixels);
    Color GetPixel(int x, int y) { return Pixels().GetPixel(x, y); }
    void SetPixel(int x, int y, Color color);
    /// One byte of opacity for each pixel of `area`, the bottom row first. Only that area is sent to the device again.
    void WriteAlpha(const PixelRect& area, std::span<const std::uint8_t> alpha);

    /// Takes the pixels and the size of a PNG or a JPEG. False, with nothing changed, for other bytes.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() { return Pixels().EncodePng(); }

    /// Whether a material that samples beyond the edge starts again from the other side.
    bool Repeats() const { return repeat; }
    /// Rises with every change.
    std::uint32_t Version() const { return _version; }
    /// Holds every pixel that has changed since that version.
    PixelRect ChangedSince(std::uint32_t version) const;

protected:
    void OnLoaded() override;

    void MarkChanged(const PixelRect& area);

    Pixmap _pixels;

private:
    std::string file;
    bool repeat = false;

    std::uint32_t _version = 1;
    /// The areas of the latest changes, oldest first.
    std::vector<PixelRect> _changes;
};

}  // namespace engine

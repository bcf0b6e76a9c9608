#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A block of pixels, counted from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory: four bytes to a pixel, with straight alpha, and the bottom row first.
class Pixmap {
public:
    using Pixel = glm::u8vec4;
    static constexpr int MAX_SIDE = 16384;

    Pixmap() = default;
    /// Throws `ArgumentError` for a side below 0 or above `MAX_SIDE`.
    Pixmap(int width, int height, Color fill = Color::Clear());

    /// From a PNG or a JPEG. Nothing for bytes that are neither, are damaged or are too large, and then in `fault`
    /// why, as it would follow the file's name.
    static std::optional<Pixmap> Decode(std::span<const std::uint8_t> bytes, std::string* fault = nullptr);
    /// Empty for a picture without pixels.
    std::vector<std::uint8_t> EncodePng() const;
    /// Throws `Error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<Pixel> Data() { return _pixels; }
    std::span<const Pixel> Data() const { return _pixels; }
    /// Unchecked.
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    // These throw `RangeError` for what lies outside the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Pixmap Cropped(const PixelRect& area) const;
    void Paste(const Pixmap& other, int x, int y);

    Pixmap Resized(int width, int height) const;

    bool operator==(const Pixmap&) const = default;

private:
    void RequireInside(const PixelRect& area) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace engine

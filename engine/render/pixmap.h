#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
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

/// Gives back a picture's pixels to where they were allocated: the decoder's or this program's own heap.
struct PixelRelease {
    void (*free)(void*) = &std::free;
    void operator()(glm::u8vec4* pixels) const { free(pixels); }
};

/// A picture in memory: four bytes to a pixel, with straight alpha, and the bottom row first.
class Pixmap {
public:
    using Pixel = glm::u8vec4;
    static constexpr int MAX_SIDE = 16384;
    /// The most pixels that a picture from a file, a download or content may have: the 4096 x 4096 of the largest
    /// texture that phones commonly hold, 64 MB once decoded. The drawing's atlas holds 4096 x 2560 at once, and
    /// halves what is larger.
    static constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 4096;

    Pixmap() = default;
    /// Throws `ArgumentError` for a side below 0 or above `MAX_SIDE`.
    Pixmap(int width, int height, Color fill = Color::Clear());
    Pixmap(const Pixmap& other);
    Pixmap(Pixmap&& other) noexcept;
    Pixmap& operator=(const Pixmap& other);
    Pixmap& operator=(Pixmap&& other) noexcept;
    ~Pixmap() = default;

    /// From a PNG or a JPEG. Nothing for bytes that are neither, are damaged or are too large, and then in `fault`
    /// why, as it would follow the file's name. The size is read from the header first, so that a picture beyond
    /// `MAX_PIXELS` is refused before anything is decoded; the decoded pixels are kept as they come, not copied.
    static std::optional<Pixmap> Decode(std::span<const std::uint8_t> bytes, std::string* fault = nullptr);
    /// Why a picture of this size cannot be held, as it would follow the picture's name; nothing when it can.
    static std::optional<std::string> RefuseSize(std::int64_t width, std::int64_t height);
    /// From the header of a PNG or a JPEG alone: why the picture is too large to decode, or nothing when it is not,
    /// or when the bytes are no picture.
    static std::optional<std::string> TooLarge(std::span<const std::uint8_t> bytes);
    /// Empty for a picture without pixels.
    std::vector<std::uint8_t> EncodePng() const;
    /// Throws `Error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<Pixel> Data() { return {_pixels.get(), Count()}; }
    std::span<const Pixel> Data() const { return {_pixels.get(), Count()}; }
    /// Unchecked.
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    // These throw `RangeError` for what lies outside the picture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Pixmap Cropped(const PixelRect& area) const;
    void Paste(const Pixmap& other, int x, int y);

    Pixmap Resized(int width, int height) const;

    bool operator==(const Pixmap& other) const;

private:
    std::size_t Count() const { return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height); }
    void Allocate();
    void RequireInside(const PixelRect& area) const;

    int _width = 0;
    int _height = 0;
    std::unique_ptr<Pixel[], PixelRelease> _pixels;
};

}  // namespace engine

/*
 * Holds a picture as four-byte pixels, bottom row first, and reads, writes, copies and scales it.
 * An empty picture has no buffer, so methods that touch memory deal with a zero count first.
 * Decode checks the format, length and dimensions before it lets the decoder allocate, then takes
 * over the decoder's buffer. Access by coordinates goes through RequireInside, which throws for an
 * area not wholly inside.
 */
#include "engine/render/pixmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <utility>

#include "engine/system/error.h"

namespace engine {
namespace {

constexpr int CHANNELS = 4;

bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    // The length is tested first so that the comparisons cannot read past the end.
    return bytes.size() > 4 &&
           (std::memcmp(bytes.data(), "\x89PNG", 4) == 0 || std::memcmp(bytes.data(), "\xFF\xD8\xFF", 3) == 0);
}

/// The size that a PNG's header gives, which follows its signature, the length and the name of its first chunk.
bool PngSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    // Eight bytes of signature, four of length and four of name come first. Width and height
    // follow, four bytes each, so 24 bytes are needed.
    constexpr std::size_t SIZE_AT = 16;
    if (bytes.size() < SIZE_AT + 8 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The most significant byte comes first: 0, 0, 4, 0 makes 1024.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + i];
        // Capped so that a huge value stays huge, instead of turning negative as an int and
        // passing a limit.
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    width = side(SIZE_AT);
    height = side(SIZE_AT + 4);
    return std::memcmp(bytes.data(), "\x89PNG", 4) == 0;
}

}  // namespace

Pixmap::Pixmap(int width, int height, Color fill) : _width(width), _height(height) {
    // Checked before anything is allocated, since a negative side would make no sensible count.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw ArgumentError(fmt::format("A picture cannot be {} x {}", width, height));
    }
    Allocate();
    // The memory from Allocate holds no pixels yet, so they are constructed in place rather than
    // assigned.
    std::uninitialized_fill_n(_pixels.get(), Count(), fill.ToBytes());
}

Pixmap::Pixmap(const Pixmap& other) : _width(other._width), _height(other._height) {
    Allocate();
    std::uninitialized_copy_n(other._pixels.get(), Count(), _pixels.get());
}

// The source is left as a valid empty picture of 0 x 0, its size matching the buffer it gave up.
Pixmap::Pixmap(Pixmap&& other) noexcept
    : _width(std::exchange(other._width, 0)),
      _height(std::exchange(other._height, 0)),
      _pixels(std::move(other._pixels)) {}

Pixmap& Pixmap::operator=(const Pixmap& other) {
    // The copy is finished before it is moved in, so a failed allocation leaves this picture as it
    // was.
    if (this != &other) *this = Pixmap(other);
    return *this;
}

Pixmap& Pixmap::operator=(Pixmap&& other) noexcept {
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _pixels = std::move(other._pixels);
    return *this;
}

bool Pixmap::operator==(const Pixmap& other) const {
    // Equal sizes mean equal counts, so one length serves both buffers. Empty pictures never reach
    // memcmp, which must not be given null.
    return _width == other._width && _height == other._height &&
           (Count() == 0 || std::memcmp(_pixels.get(), other._pixels.get(), Count() * sizeof(Pixel)) == 0);
}

// Relies on the width and height being set already. With no pixels the pointer is left alone.
void Pixmap::Allocate() {
    if (Count() == 0) return;
    _pixels.reset(static_cast<Pixel*>(std::malloc(Count() * sizeof(Pixel))));
    if (!_pixels) throw std::bad_alloc();
}

// Gives the reason for a refusal, worded to follow a file's name, or nothing when the size is
// acceptable. The 64-bit sides keep their product from overflowing.
std::optional<std::string> Pixmap::RefuseSize(std::int64_t width, std::int64_t height) {
    if (width > MAX_SIDE || height > MAX_SIDE) {
        return fmt::format("is {} x {} pixels, and no side of a picture can be more than {}", width, height, MAX_SIDE);
    }
    if (width * height > MAX_PIXELS) {
        return fmt::format("is {} x {} pixels, and a picture can have at most {} (4096 x 4096)", width, height,
                           MAX_PIXELS);
    }
    return std::nullopt;
}

std::optional<std::string> Pixmap::TooLarge(std::span<const std::uint8_t> bytes) {
    // Nothing is returned for bytes that cannot be judged here, so an empty answer does not mean
    // that the picture can be read. Decode reports those cases itself.
    if (!IsPngOrJpeg(bytes) || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    int width = 0;
    int height = 0;
    // The decoder does not tell the size of a picture that it finds too large to hold, so a PNG's is read here.
    const bool known = stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr) ||
                       PngSize(bytes, width, height);
    return known ? RefuseSize(width, height) : std::nullopt;
}

std::optional<Pixmap> Pixmap::Decode(std::span<const std::uint8_t> bytes, std::string* fault) {
    const auto refuse = [&](std::string why) {
        if (fault) *fault = std::move(why);
        return std::nullopt;
    };
    if (!IsPngOrJpeg(bytes)) return refuse("is neither a PNG nor a JPEG");
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return refuse("is too long to read");
    if (std::optional<std::string> why = TooLarge(bytes)) return refuse(std::move(*why));

    // The rows come bottom first, as a picture here keeps them, and the decoder's own buffer becomes the picture's.
    int width = 0;
    int height = 0;
    // The flag holds for the whole thread, so it is put back straight after the call, before any
    // return.
    stbi_set_flip_vertically_on_load_thread(1);
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, nullptr, CHANNELS);
    stbi_set_flip_vertically_on_load_thread(0);
    Pixmap picture;
    // Ownership is taken before the result is tested, so the refusal below frees the buffer as
    // well. The deleter has to be the decoder's own.
    picture._pixels = std::unique_ptr<Pixel[], PixelRelease>(reinterpret_cast<Pixel*>(decoded), {&stbi_image_free});
    if (!decoded || width <= 0 || height <= 0) return refuse("is damaged");
    // Set only after the test, because Count and with it the loop below depend on them.
    picture._width = width;
    picture._height = height;
    // The decoder wrote bytes: each pixel is made in its place from its own four.
    for (std::size_t at = 0; at < picture.Count() * CHANNELS; at += CHANNELS) {
        // The four bytes are read as arguments before the pixel is constructed over them.
        new (decoded + at) Pixel(decoded[at], decoded[at + 1], decoded[at + 2], decoded[at + 3]);
    }
    return picture;
}

std::vector<std::uint8_t> Pixmap::EncodePng() const {
    std::vector<std::uint8_t> png;
    if (Count() == 0) return png;
    // The writer may hand over its output in several parts, so each is added to the end.
    const auto append = [](void* context, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        out.insert(out.end(), bytes, bytes + size);
    };
    // A PNG starts with its top row, hence the negative stride.
    stbi_write_png_to_func(append, &png, _width, _height, CHANNELS, &At(0, _height - 1), -_width * CHANNELS);
    return png;
}

void Pixmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // The stream is closed before this test, so a failure that shows only when the last bytes are
    // flushed counts too. An empty picture has no PNG and is reported the same way.
    if (!out || png.empty()) throw Error("Cannot write " + file.string());
}

Color Pixmap::GetPixel(int x, int y) const {
    RequireInside({x, y, 1, 1});
    const Pixel& pixel = At(x, y);
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

void Pixmap::SetPixel(int x, int y, Color color) {
    RequireInside({x, y, 1, 1});
    At(x, y) = color.ToBytes();
}

Pixmap Pixmap::Cropped(const PixelRect& area) const {
    RequireInside(area);
    Pixmap part(area.width, area.height);
    // Without columns there is no pixel whose address could be taken. Without rows the loop does
    // not run.
    if (area.width == 0) return part;
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

void Pixmap::Paste(const Pixmap& other, int x, int y) {
    // The other picture must fit completely: nothing is clipped, and nothing has been written when
    // this throws.
    RequireInside({x, y, other._width, other._height});
    if (other._width == 0) return;
    for (int row = 0; row < other._height; ++row) std::copy_n(&other.At(0, row), other._width, &At(x, y + row));
}

Pixmap Pixmap::Resized(int width, int height) const {
    if (width == _width && height == _height) return *this;
    Pixmap resized(width, height);
    if (Count() == 0 || resized.Count() == 0) return resized;
    constexpr int ALPHA_CHANNEL = 3;
    // A stride of 0 means that the rows are packed tightly. Naming the alpha channel weights
    // colours by alpha, so transparent pixels do not tint the edges beside them.
    stbir_resize_uint8_generic(&_pixels[0].r, _width, _height, 0, &resized._pixels[0].r, width, height, 0, CHANNELS,
                               ALPHA_CHANNEL, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return resized;
}

// Subtracts the position from the size rather than adding position and extent, which could
// overflow. In a picture 100 wide, an area at x = 90 may be 10 wide but not 11. An area of no
// width may start at the very edge.
void Pixmap::RequireInside(const PixelRect& area) const {
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.width > _width - area.x ||
        area.height > _height - area.y) {
        throw RangeError(fmt::format("{} x {} pixels at ({}, {}) are outside a picture of {} x {}", area.width,
                                     area.height, area.x, area.y, _width, _height));
    }
}

}  // namespace engine

/*
 * Converts colours to and from HSV, hex text and bytes. Hex text goes through bytes in both
 * directions, so it keeps 256 steps per channel.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace engine {

Color Color::FromHsv(const Hsv& hsv) {
    // Each channel is the same curve over the six sectors of the hue circle, shifted by its
    // offset. For hue 0, red lands on sector 5 and gets v, while green and blue land on 3 and 1
    // and get v * (1 - s).
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Characters per channel, or 0 for a length that fits none of the forms.
    const std::size_t digits = text.size() == 3 || text.size() == 4 ? 1 : text.size() == 6 || text.size() == 8 ? 2 : 0;
    if (digits == 0) return std::nullopt;

    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        // Parsing must use up all the digits, so a character that is not hex fails the whole text.
        if (std::from_chars(first, first + digits, bytes[i], 16).ptr != first + digits) return std::nullopt;
        // Repeats the digit: A becomes AA, and F becomes FF, the full 255.
        if (digits == 1) bytes[i] *= 0x11;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys and black have no hue, and the divisions below would be by zero.
    if (spread <= 0 || high <= 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // The sector is negative for reds that lean to blue: (1, 0, 1) gives -1, which wraps to a hue
    // of 5/6.
    return {Repeat(sector / 6, 1), spread / high, high};
}

std::string Color::ToHex(bool withAlpha) const {
    const glm::u8vec4 bytes = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a).substr(0, withAlpha ? 8 : 6);
}

glm::u8vec4 Color::ToBytes() const {
    // Adding a half rounds to the nearest byte: 0.5 gives 128.
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

}  // namespace engine

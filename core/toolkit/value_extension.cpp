#include "core/toolkit/value_extension.h"

#include <utf8cpp/utf8.h>

#include <bit>
#include <charconv>

#include "core/toolkit/main_thread_executor.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/system/time.h"

namespace core {
namespace {

template <class T>
T Between(const T& start, const T& target, float progress) {
    if constexpr (std::same_as<T, int>) {
        return TruncateToInt(LerpUnclamped(static_cast<float>(start), static_cast<float>(target), progress));
    } else {
        return LerpUnclamped(start, target, progress);
    }
}

template <class T>
Routine CountTo(T start, T target, float duration, Callback<T> stepAction, Callback<> finishAction,
                ValueExtension::Easing easing) {
    const double began = Time::Realtime();
    for (float timer = 0; timer < duration; timer = static_cast<float>(Time::Realtime() - began)) {
        stepAction(Between(start, target, Easings::Interpolate(timer / duration, easing)));
        co_await NextFrame();
    }
    stepAction(target);
    finishAction();
}

}  // namespace

void ValueExtension::IncrementTo(int start, int target, float duration, Callback<int> stepAction,
                                 Callback<> finishAction, Easing easing) {
    MainThreadExecutor::ExecuteRoutine(CountTo(start, target, duration, stepAction, finishAction, easing));
}

void ValueExtension::IncrementTo(float start, float target, float duration, Callback<float> stepAction,
                                 Callback<> finishAction, Easing easing) {
    MainThreadExecutor::ExecuteRoutine(CountTo(start, target, duration, stepAction, finishAction, easing));
}

void ValueExtension::IncrementTo(Vec2 start, Vec2 target, float duration, Callback<Vec2> stepAction,
                                 Callback<> finishAction, Easing easing) {
    MainThreadExecutor::ExecuteRoutine(CountTo(start, target, duration, stepAction, finishAction, easing));
}

void ValueExtension::IncrementTo(Vec3 start, Vec3 target, float duration, Callback<Vec3> stepAction,
                                 Callback<> finishAction, Easing easing) {
    MainThreadExecutor::ExecuteRoutine(CountTo(start, target, duration, stepAction, finishAction, easing));
}

Routine ValueExtension::IntSubCountTo(int start, int target, float duration, Callback<int> stepAction,
                                      Callback<> finishAction, Easing easing) {
    return CountTo(start, target, duration, stepAction, finishAction, easing);
}

Routine ValueExtension::FloatSubCountTo(float start, float target, float duration, Callback<float> stepAction,
                                        Callback<> finishAction, Easing easing) {
    return CountTo(start, target, duration, stepAction, finishAction, easing);
}

Vec2 ValueExtension::Rotate(const Vec2& v, float degrees) {
    const Vec2 turn = DegreeToVector2(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

Vec2 ValueExtension::Random(const Vec2& v, float rangeX, float rangeY) {
    const auto within = [](float range) { return engine::Random().Range(-std::abs(range), std::abs(range)); };
    return v + Vec2{within(rangeX), within(rangeY)};
}

std::vector<std::uint8_t> ValueExtension::ToByteArray(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data();;) {
        const auto [stop, error] = std::from_chars(next, end, bytes.emplace_back(), 16);
        if (error != std::errc() || (stop != end && *stop != '-')) throw FormatError("Not a list of hexadecimal bytes");
        if (stop == end) return bytes;
        next = stop + 1;
    }
}

Ref<Texture> ValueExtension::ToTexture(std::span<const std::uint8_t> bytes, int width, int height) {
    const Ref<Texture> texture = Texture::Create(width, height);
    texture->LoadImage(bytes);
    return texture;
}

Ref<Sprite> ValueExtension::ToSprite(std::span<const std::uint8_t> bytes, int width, int height) {
    return Sprite::Create(ToTexture(bytes, width, height), Rect::FromMinMax(Vec2(0), Vec2(width, height)),
                          centeredPivot);
}

int ValueExtension::GetClosestPowerOf2(int i) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(Clamp(i, 1, 1 << 30))));
}

Rect ValueExtension::Rescaled(const Rect& rect, float multiplier) {
    const Vec2 corner = rect.Min() + (1 - multiplier) * rect.Size() / 2.0f;
    return {corner.x, corner.y, rect.width * multiplier, rect.height * multiplier};
}

Rect ValueExtension::WithPadding(const Rect& rect, int padding) {
    const auto p = static_cast<float>(padding);
    return {rect.x - p, rect.y - p, rect.width + 2 * p, rect.height + 2 * p};
}

std::int32_t ColorExtensions::GetHashCode(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(std::string(text)))) hash = hash * 31 + unit;
    return static_cast<std::int32_t>(hash);
}

Color ColorExtensions::GetUniqueColor(std::string_view text, float saturation, float brightness) {
    // The deep blues, from 220 to 270 degrees, are passed over.
    constexpr float GAP_START = 0.6111111f;
    constexpr float GAP_WIDTH = 0.1388889f;

    float hue = static_cast<float>(static_cast<std::uint32_t>(GetHashCode(text))) * 0x1p-32f;
    if (hue >= GAP_START) hue += GAP_WIDTH;
    if (hue > 1) hue -= 1;
    return Color::FromHsv({hue, saturation, brightness});
}

}  // namespace core

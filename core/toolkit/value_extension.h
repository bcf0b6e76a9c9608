#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/easings.h"
#include "engine/async/routine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/callback.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace core {

/// Count-ups, and small conversions of numbers, vectors and rectangles.
struct ValueExtension {
    using Easing = Easings::EasingFunctions;

    static constexpr Vec2 centeredPivot{0.5f, 0.5f};

    /// Calls `stepAction` once a frame, from the executor's next frame pass on, the last time with exactly the target.
    /// It runs on real time, so a frozen game does not hold it.
    static void IncrementTo(int start, int target, float duration, Callback<int> stepAction,
                            Callback<> finishAction = {}, Easing easing = Easing::Linear);
    static void IncrementTo(float start, float target, float duration, Callback<float> stepAction,
                            Callback<> finishAction = {}, Easing easing = Easing::Linear);
    static void IncrementTo(Vec2 start, Vec2 target, float duration, Callback<Vec2> stepAction,
                            Callback<> finishAction = {}, Easing easing = Easing::Linear);
    static void IncrementTo(Vec3 start, Vec3 target, float duration, Callback<Vec3> stepAction,
                            Callback<> finishAction = {}, Easing easing = Easing::Linear);
    /// The same count-ups, for a caller that runs them itself.
    static Routine IntSubCountTo(int start, int target, float duration, Callback<int> stepAction,
                                 Callback<> finishAction = {}, Easing easing = Easing::Linear);
    static Routine FloatSubCountTo(float start, float target, float duration, Callback<float> stepAction,
                                   Callback<> finishAction = {}, Easing easing = Easing::Linear);

    static Vec2 DegreeToVector2(float degree) { return RadianToVector2(degree * DEG_TO_RAD); }
    static Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
    static bool AlmostEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }
    /// Counter-clockwise.
    static Vec2 Rotate(const Vec2& v, float degrees);
    /// A point up to that far from `v` along each axis.
    static Vec2 Random(const Vec2& v, float range) { return Random(v, range, range); }
    static Vec2 Random(const Vec2& v, float rangeX, float rangeY);

    /// Reads "0A-FF". Throws `FormatError`.
    static std::vector<std::uint8_t> ToByteArray(std::string_view text);
    /// A picture keeps its own size; bytes that are none give a blank texture of the size asked for.
    static Ref<Texture> ToTexture(std::span<const std::uint8_t> bytes, int width, int height);
    static Ref<Sprite> ToSprite(std::span<const std::uint8_t> bytes, int width, int height);
    /// The smallest that is not below `i`, up to 2^30.
    static int GetClosestPowerOf2(int i);

    /// About its centre.
    static Rect Rescaled(const Rect& rect, float multiplier);
    static Rect WithPadding(const Rect& rect, int padding);
};

/// Colours, and the colour that stands for a text.
struct ColorExtensions {
    static constexpr Color WithAlpha(const Color& color, float alpha) { return color.WithAlpha(alpha); }
    /// Over the text's UTF-16 code units; the same on every device.
    static std::int32_t GetHashCode(std::string_view text);
    /// One text always gives one colour.
    static Color GetUniqueColor(std::string_view text, float saturation, float brightness);
};

/// A value that reports each write, an equal one too, before it takes effect.
template <class T>
class ObservableProperty {
public:
    /// Gets the previous value and the new one.
    using OnChange = Callback<const T&, const T&>;

    ObservableProperty() = default;
    explicit ObservableProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        OnValueChanged(_value, value);
        _value = std::move(value);
    }
    operator const T&() const { return _value; }

    OnChange OnValueChanged;

private:
    T _value{};
};

template <class T>
struct CustomField {
    std::string Key;
    T Value{};
};

}  // namespace core

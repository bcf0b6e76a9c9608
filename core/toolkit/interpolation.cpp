/*
 * Maps a progress t through a chosen curve and blends two numbers by the result. `Lerp` goes
 * through `Interpolate`, which either computes the curve in place, borrows it from `Easings` or
 * calls one of the local helpers.
 */
#include "core/toolkit/interpolation.h"

#include "core/toolkit/easings.h"
#include "engine/types/type.h"

namespace core {
namespace {

/// The higher the rate, the further it overshoots.
float SwingOutAt(float t, float rate) {
    // u runs from -1 to 0. At t = 0.5, a rate of 2 gives 0.25 * 0.5 + 1 = 1.125 and a rate of 4
    // gives 1.375.
    const float u = t - 1;
    return u * u * ((rate + 1) * u + rate) + 1;
}

// Undershoots, then overshoots: t = 0.25 gives -0.125 and t = 0.75 gives 1.125, with both halves
// meeting at 0.5.
float SwingAt(float t) {
    const float w = t <= 0.5f ? 2 * t : 2 * (t - 1);
    return t <= 0.5f ? w * w * (4 * w - 3) / 2 : w * w * (4 * w + 3) / 2 + 1;
}

float BoingAt(float t) {
    // Without the clamp, t above 1 would raise a negative number to a fractional power, which is
    // NaN.
    const float c = Clamp01(t);
    const double wobble = std::sin((2.5 * c * c * c + 0.2) * c * PI) * std::pow(1 - c, 2.2f);
    return static_cast<float>((1 + 1.2 * (1 - c)) * (c + wobble));
}

float BounceOutAt(float t) {
    struct Bounce {
        float width;
        float height;
    };
    constexpr Bounce BOUNCES[] = {{0.34f, 1}, {0.34f, 0.26f}, {0.2f, 0.11f}, {0.15f, 0.03f}};

    // It starts at the top of the first bounce.
    float x = t + BOUNCES[0].width / 2;
    // Each bounce is a parabola that is 1 at its edges and 1 - height in its middle. At t = 0.34,
    // x is 0.51, which leaves 0.17 in the second bounce, its middle: 1 - 0.26 = 0.74. The widths
    // are used up at about t = 0.86, and from there the result stays 1.
    for (const auto [width, height] : BOUNCES) {
        const float r = x / width;
        if (x <= width) return 1 - 4 * height * r * (1 - r);
        x -= width;
    }
    return 1;
}

float Exp10OutAt(float t) {
    // Taking off the power's last value and rescaling makes the curve run exactly from 0 to 1.
    constexpr float AT_END = 0x1p-10f;
    return 1 - (static_cast<float>(std::exp2(-10.0 * t)) - AT_END) / (1 - AT_END);
}

}  // namespace

float Interpolation::Interpolate(Type type, float t) {
    switch (type) {
        case Type::Sin:
        case Type::SinOut: return Easings::SineEaseOut(t);
        case Type::Cos:
        case Type::Smooth: return 1 - std::cos(t * PI / 2);
        case Type::Exp: return t * t;
        case Type::Smoother: return t * t * t * (t * (6 * t - 15) + 10);
        case Type::Boing: return BoingAt(t);
        case Type::Circle: return Easings::CircularEaseInOut(t);
        case Type::CircleOut: return Easings::CircularEaseOut(t);
        case Type::Swing: return SwingAt(t);
        // The out curve turned about its centre, so it dips below 0 early on.
        case Type::SwingIn: return 1 - SwingOutAt(1 - t, 2);
        case Type::SwingOut: return SwingOutAt(t, 2);
        case Type::Swing4Out: return SwingOutAt(t, 4);
        case Type::Swing6Out: return SwingOutAt(t, 6);
        case Type::Swing8Out: return SwingOutAt(t, 8);
        case Type::BounceOut: return BounceOutAt(t);
        case Type::Exp10Out: return Exp10OutAt(t);
        // `Lin` ends up here, as does an unknown type.
        default: return t;
    }
}

float Interpolation::Lerp(float t, float from, float to, const InterpolationParam& param) {
    // Qualified because plain `Lerp` would find this class's own member.
    return engine::Lerp(from, to, Interpolate(param, t));
}

void Interpolation::InterpolationParam::Describe(engine::Type<InterpolationParam>& type) {
    type.Name("Interpolation+InterpolationParam")
        .Field("Duration", &InterpolationParam::Duration)
        .Field("Type", &InterpolationParam::Type);
}

void Describe(EnumType<Interpolation::Type>& type) {
    using enum Interpolation::Type;
    type.Name("Interpolation+Type")
        .Value("Lin", Lin)
        .Value("Sin", Sin)
        .Value("Cos", Cos)
        .Value("Exp", Exp)
        .Value("Smooth", Smooth)
        .Value("Smoother", Smoother)
        .Value("Boing", Boing)
        .Value("Circle", Circle)
        .Value("Swing", Swing)
        .Value("SwingIn", SwingIn)
        .Value("SwingOut", SwingOut)
        .Value("BounceOut", BounceOut)
        .Value("CircleOut", CircleOut)
        .Value("Exp10Out", Exp10Out)
        .Value("Swing4Out", Swing4Out)
        .Value("SinOut", SinOut)
        .Value("Swing8Out", Swing8Out)
        .Value("Swing6Out", Swing6Out);
}

}  // namespace core

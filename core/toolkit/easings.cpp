/*
 * Computes easing curves as plain functions of a progress p, with no state kept between calls.
 * `Interpolate` picks a curve by its enumerator, and the description at the end gives each
 * enumerator its text name. The polynomial and sine in-out curves are written out directly, while
 * the others are joined from their in and out halves by `InThenOut`. Nothing here clamps p, so
 * keeping it between 0 and 1 is up to the caller.
 */
#include "core/toolkit/easings.h"

#include <cmath>

#include "engine/types/value_type.h"

namespace core {
namespace {

constexpr float HALF_PI = PI / 2;
/// Three and a quarter turns.
constexpr float ELASTIC_TURN = 20.420353f;

// Multiplies N - 1 times, so N must be at least 1. A negative base keeps its sign for odd N and
// loses it for even N, which the out curves have to allow for.
template <int N>
constexpr float Power(float base) {
    float product = base;
    for (int i = 1; i < N; ++i) product *= base;
    return product;
}

// Squeezes the in curve into the lower left quarter and the out curve into the upper right one.
// With the circular pair, p = 0.25 gives 0.5 * in(0.5) = 0.067, and p = 0.75 gives 0.5 * out(0.5)
// + 0.5 = 0.933. The halves meet only if in(1) is 1 and out(0) is 0.
float InThenOut(float p, float (*in)(float), float (*out)(float)) {
    return p < 0.5f ? 0.5f * in(2 * p) : 0.5f * out(2 * p - 1) + 0.5f;
}

}  // namespace

float Easings::QuadraticEaseIn(float p) { return p * p; }
// The same as 1 - (1 - p) squared, so p = 0.5 gives 0.75.
float Easings::QuadraticEaseOut(float p) { return -(p * (p - 2)); }
// Both branches give 0.5 at p = 0.5; changing a factor in one alone would make the curve jump
// there.
float Easings::QuadraticEaseInOut(float p) { return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1; }

float Easings::CubicEaseIn(float p) { return Power<3>(p); }
// The cube of p - 1 rises from -1 to 0, so adding 1 is enough: p = 0.5 gives 0.875.
float Easings::CubicEaseOut(float p) { return Power<3>(p - 1) + 1; }
float Easings::CubicEaseInOut(float p) { return p < 0.5f ? 4 * Power<3>(p) : 0.5f * Power<3>(2 * p - 2) + 1; }

float Easings::QuarticEaseIn(float p) { return Power<4>(p); }
// A fourth power of p - 1 would be positive, so the last factor is turned round to keep the
// product negative: p = 0.5 gives 1 - 0.0625 = 0.9375.
float Easings::QuarticEaseOut(float p) { return Power<3>(p - 1) * (1 - p) + 1; }
float Easings::QuarticEaseInOut(float p) { return p < 0.5f ? 8 * Power<4>(p) : -8 * Power<4>(p - 1) + 1; }

float Easings::QuinticEaseIn(float p) { return Power<5>(p); }
float Easings::QuinticEaseOut(float p) { return Power<5>(p - 1) + 1; }
// At p = 0.5 the second branch raises -1 to the fifth power, giving 0.5 * -1 + 1 = 0.5, where the
// first one ends.
float Easings::QuinticEaseInOut(float p) { return p < 0.5f ? 16 * Power<5>(p) : 0.5f * Power<5>(2 * p - 2) + 1; }

// Uses the sine's rise from -1 to 0, lifted by 1.
float Easings::SineEaseIn(float p) { return std::sin((p - 1) * HALF_PI) + 1; }
float Easings::SineEaseOut(float p) { return std::sin(p * HALF_PI); }
float Easings::SineEaseInOut(float p) { return 0.5f * (1 - std::cos(p * PI)); }

// A quarter of a unit circle. Above p = 1 the root is of a negative number and the result is NaN.
float Easings::CircularEaseIn(float p) { return 1 - std::sqrt(1 - p * p); }
float Easings::CircularEaseOut(float p) { return std::sqrt((2 - p) * p); }
float Easings::CircularEaseInOut(float p) { return InThenOut(p, CircularEaseIn, CircularEaseOut); }

// The power alone would start at 2^-10, about 0.001, so zero is returned as it is to start exactly
// there.
float Easings::ExponentialEaseIn(float p) { return p == 0 ? p : std::exp2(10 * (p - 1)); }
// The mirror case: without the test the curve would end at about 0.999 instead of 1.
float Easings::ExponentialEaseOut(float p) { return p == 1 ? p : 1 - std::exp2(-10 * p); }
float Easings::ExponentialEaseInOut(float p) { return InThenOut(p, ExponentialEaseIn, ExponentialEaseOut); }

// The swings grow with the power of two. The turn ends on a sine of 1, so p = 1 gives 1.
float Easings::ElasticEaseIn(float p) { return std::sin(ELASTIC_TURN * p) * std::exp2(10 * (p - 1)); }
// At p = 0 the sine is -1, which the added 1 cancels; the swings then die down around 1.
float Easings::ElasticEaseOut(float p) { return std::sin(-ELASTIC_TURN * (p + 1)) * std::exp2(-10 * p) + 1; }
float Easings::ElasticEaseInOut(float p) { return InThenOut(p, ElasticEaseIn, ElasticEaseOut); }

// Dips below zero first: p = 0.5 gives 0.125 - 0.5 = -0.375. The out curve mirrors this and
// reaches 1.375.
float Easings::BackEaseIn(float p) { return Power<3>(p) - p * std::sin(p * PI); }
float Easings::BackEaseOut(float p) { return 1 - BackEaseIn(1 - p); }
float Easings::BackEaseInOut(float p) { return InThenOut(p, BackEaseIn, BackEaseOut); }

float Easings::BounceEaseIn(float p) { return 1 - BounceEaseOut(1 - p); }
// Four parabolas that meet at 1, which is the floor the ball hits. Between hits the value drops
// back to 0.7, then 0.91, then about 0.973. The limits and coefficients belong together, so
// altering one opens a gap at a join.
float Easings::BounceEaseOut(float p) {
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    if (p < 8 / 11.0f) return 363 / 40.0f * p * p - 99 / 10.0f * p + 17 / 5.0f;
    if (p < 9 / 10.0f) return 4356 / 361.0f * p * p - 35442 / 1805.0f * p + 16061 / 1805.0f;
    return 54 / 5.0f * p * p - 513 / 25.0f * p + 268 / 25.0f;
}
float Easings::BounceEaseInOut(float p) { return InThenOut(p, BounceEaseIn, BounceEaseOut); }

// `Linear` has no case of its own and takes the default, so a new curve that is left out here
// would silently be linear.
float Easings::Interpolate(float p, EasingFunctions curve) {
    switch (curve) {
        case EasingFunctions::QuadraticEaseIn: return QuadraticEaseIn(p);
        case EasingFunctions::QuadraticEaseOut: return QuadraticEaseOut(p);
        case EasingFunctions::QuadraticEaseInOut: return QuadraticEaseInOut(p);
        case EasingFunctions::CubicEaseIn: return CubicEaseIn(p);
        case EasingFunctions::CubicEaseOut: return CubicEaseOut(p);
        case EasingFunctions::CubicEaseInOut: return CubicEaseInOut(p);
        case EasingFunctions::QuarticEaseIn: return QuarticEaseIn(p);
        case EasingFunctions::QuarticEaseOut: return QuarticEaseOut(p);
        case EasingFunctions::QuarticEaseInOut: return QuarticEaseInOut(p);
        case EasingFunctions::QuinticEaseIn: return QuinticEaseIn(p);
        case EasingFunctions::QuinticEaseOut: return QuinticEaseOut(p);
        case EasingFunctions::QuinticEaseInOut: return QuinticEaseInOut(p);
        case EasingFunctions::SineEaseIn: return SineEaseIn(p);
        case EasingFunctions::SineEaseOut: return SineEaseOut(p);
        case EasingFunctions::SineEaseInOut: return SineEaseInOut(p);
        case EasingFunctions::CircularEaseIn: return CircularEaseIn(p);
        case EasingFunctions::CircularEaseOut: return CircularEaseOut(p);
        case EasingFunctions::CircularEaseInOut: return CircularEaseInOut(p);
        case EasingFunctions::ExponentialEaseIn: return ExponentialEaseIn(p);
        case EasingFunctions::ExponentialEaseOut: return ExponentialEaseOut(p);
        case EasingFunctions::ExponentialEaseInOut: return ExponentialEaseInOut(p);
        case EasingFunctions::ElasticEaseIn: return ElasticEaseIn(p);
        case EasingFunctions::ElasticEaseOut: return ElasticEaseOut(p);
        case EasingFunctions::ElasticEaseInOut: return ElasticEaseInOut(p);
        case EasingFunctions::BackEaseIn: return BackEaseIn(p);
        case EasingFunctions::BackEaseOut: return BackEaseOut(p);
        case EasingFunctions::BackEaseInOut: return BackEaseInOut(p);
        case EasingFunctions::BounceEaseIn: return BounceEaseIn(p);
        case EasingFunctions::BounceEaseOut: return BounceEaseOut(p);
        case EasingFunctions::BounceEaseInOut: return BounceEaseInOut(p);
        default: return p;
    }
}

// The names are matched to enumerators by hand, so a new curve needs a line here as well as in the
// switch.
void Describe(EnumType<Easings::EasingFunctions>& type) {
    using enum Easings::EasingFunctions;
    type.Name("Tarvex.Services.GameTools.Easings+EasingFunctions")
        .Value("Linear", Linear)
        .Value("QuadraticEaseIn", QuadraticEaseIn)
        .Value("QuadraticEaseOut", QuadraticEaseOut)
        .Value("QuadraticEaseInOut", QuadraticEaseInOut)
        .Value("CubicEaseIn", CubicEaseIn)
        .Value("CubicEaseOut", CubicEaseOut)
        .Value("CubicEaseInOut", CubicEaseInOut)
        .Value("QuarticEaseIn", QuarticEaseIn)
        .Value("QuarticEaseOut", QuarticEaseOut)
        .Value("QuarticEaseInOut", QuarticEaseInOut)
        .Value("QuinticEaseIn", QuinticEaseIn)
        .Value("QuinticEaseOut", QuinticEaseOut)
        .Value("QuinticEaseInOut", QuinticEaseInOut)
        .Value("SineEaseIn", SineEaseIn)
        .Value("SineEaseOut", SineEaseOut)
        .Value("SineEaseInOut", SineEaseInOut)
        .Value("CircularEaseIn", CircularEaseIn)
        .Value("CircularEaseOut", CircularEaseOut)
        .Value("CircularEaseInOut", CircularEaseInOut)
        .Value("ExponentialEaseIn", ExponentialEaseIn)
        .Value("ExponentialEaseOut", ExponentialEaseOut)
        .Value("ExponentialEaseInOut", ExponentialEaseInOut)
        .Value("ElasticEaseIn", ElasticEaseIn)
        .Value("ElasticEaseOut", ElasticEaseOut)
        .Value("ElasticEaseInOut", ElasticEaseInOut)
        .Value("BackEaseIn", BackEaseIn)
        .Value("BackEaseOut", BackEaseOut)
        .Value("BackEaseInOut", BackEaseInOut)
        .Value("BounceEaseIn", BounceEaseIn)
        .Value("BounceEaseOut", BounceEaseOut)
        .Value("BounceEaseInOut", BounceEaseInOut);
}

}  // namespace core

/*
 * Declares the easing curves and the enumeration that selects among them. Code that knows its
 * curve can call the function directly, while code that holds the choice as data passes the
 * enumerator to `Interpolate`. Both routes give the same value, since the functions are static and
 * depend on p alone.
 */
#pragma once

#include "core/layer.h"

namespace core {

/// Curves that turn a progress from 0 to 1 into an eased one. The elastic and back curves overshoot.
struct Easings {
    // The enumerators take their numbers from their order, from 0 for `Linear` to 30 for
    // `BounceEaseInOut`. Inserting one in the middle renumbers those after it, which matters to
    // anything that keeps the number.
    enum class EasingFunctions {
        Linear,
        QuadraticEaseIn,
        QuadraticEaseOut,
        QuadraticEaseInOut,
        CubicEaseIn,
        CubicEaseOut,
        CubicEaseInOut,
        QuarticEaseIn,
        QuarticEaseOut,
        QuarticEaseInOut,
        QuinticEaseIn,
        QuinticEaseOut,
        QuinticEaseInOut,
        SineEaseIn,
        SineEaseOut,
        SineEaseInOut,
        CircularEaseIn,
        CircularEaseOut,
        CircularEaseInOut,
        ExponentialEaseIn,
        ExponentialEaseOut,
        ExponentialEaseInOut,
        ElasticEaseIn,
        ElasticEaseOut,
        ElasticEaseInOut,
        BackEaseIn,
        BackEaseOut,
        BackEaseInOut,
        BounceEaseIn,
        BounceEaseOut,
        BounceEaseInOut
    };

    /// An unknown curve is linear.
    static float Interpolate(float p, EasingFunctions curve);

    static float Linear(float p) { return p; }
    // In curves start slowly, out curves end slowly, and in-out curves do both, passing through
    // 0.5 at the middle.
    static float QuadraticEaseIn(float p);
    static float QuadraticEaseOut(float p);
    static float QuadraticEaseInOut(float p);
    static float CubicEaseIn(float p);
    static float CubicEaseOut(float p);
    static float CubicEaseInOut(float p);
    static float QuarticEaseIn(float p);
    static float QuarticEaseOut(float p);
    static float QuarticEaseInOut(float p);
    static float QuinticEaseIn(float p);
    static float QuinticEaseOut(float p);
    static float QuinticEaseInOut(float p);
    static float SineEaseIn(float p);
    static float SineEaseOut(float p);
    static float SineEaseInOut(float p);
    static float CircularEaseIn(float p);
    static float CircularEaseOut(float p);
    static float CircularEaseInOut(float p);
    static float ExponentialEaseIn(float p);
    static float ExponentialEaseOut(float p);
    static float ExponentialEaseInOut(float p);
    static float ElasticEaseIn(float p);
    static float ElasticEaseOut(float p);
    static float ElasticEaseInOut(float p);
    static float BackEaseIn(float p);
    static float BackEaseOut(float p);
    static float BackEaseInOut(float p);
    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

// Stands outside the struct because an enumeration cannot have member functions.
void Describe(EnumType<Easings::EasingFunctions>& type);

}  // namespace core

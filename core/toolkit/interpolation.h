#pragma once

#include "core/layer.h"

namespace core {

/// Normalised curves, chosen by a value that content can set.
struct Interpolation {
    enum class Type {
        Lin,
        Sin,
        Cos,
        Exp,
        Smooth,
        Smoother,
        Boing,
        Circle,
        Swing,
        SwingIn,
        SwingOut,
        BounceOut,
        CircleOut,
        Exp10Out,
        Swing4Out,
        SinOut,
        Swing8Out,
        Swing6Out
    };

    struct InterpolationParam {
        static void Describe(engine::Type<InterpolationParam>& type);

        /// In seconds.
        float Duration = 0.1f;
        Interpolation::Type Type = Interpolation::Type::Exp;
    };

    /// An unknown type is linear.
    static float Interpolate(Type type, float t);
    /// With `t` in seconds.
    static float Interpolate(const InterpolationParam& param, float t) {
        return Interpolate(param.Type, t / param.Duration);
    }
    /// It stays between the two ends, also where the curve overshoots.
    static float Lerp(float t, float from, float to, const InterpolationParam& param);
};

void Describe(EnumType<Interpolation::Type>& type);

}  // namespace core

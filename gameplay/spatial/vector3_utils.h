#pragma once

#include "engine/math/vector.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Squared distances, for comparing without a square root.
struct Vector3Utils {
    /// Whole-number vectors are subtracted as floats, so that nothing overflows.
    template <glm::length_t N, class T>
    static float SqrDistance(const glm::vec<N, T>& from, const glm::vec<N, T>& to) {
        return SqrLength(Vec<N>(to) - Vec<N>(from));
    }
    static float SqrDistance(float fromX, float fromY, float fromZ, float toX, float toY, float toZ) {
        return SqrDistance(Vec3(fromX, fromY, fromZ), Vec3(toX, toY, toZ));
    }
};

}  // namespace gameplay

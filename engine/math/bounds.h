/*
 * Box arithmetic on a centre and a full size, with the corners worked out when needed. Sizes must
 * not be negative, or Min would exceed Max and the clamping would fail.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned box, by its centre and its full size.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }

    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    // A point inside is its own closest point, so points on the faces count as contained.
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }
    void Encapsulate(const Vec3& point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    /// The smallest such box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        // Taking absolute values adds up how far each turned edge reaches along each axis. A
        // quarter turn about y makes size (2, 4, 6) into (6, 4, 2).
        return {Vec3(matrix * Vec4(center, 1)), glm::abs(Vec3(matrix[0])) * size.x +
                                                    glm::abs(Vec3(matrix[1])) * size.y +
                                                    glm::abs(Vec3(matrix[2])) * size.z};
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine

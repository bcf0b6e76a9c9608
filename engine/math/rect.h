#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned rectangle, by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// The low edges are inside, the high edges outside.
    bool Contains(const Vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
    }
    /// Of size zero where they do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

namespace engine {

/// A small generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// `max` is excluded, unless it equals `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t _state;
};

/// The generator that play draws from, seeded by the engine. Main thread only.
RandomGenerator& Random();

/// A generator of its own for whatever must not disturb play, such as particles or identifiers. Its seed follows from
/// the engine's and from `stream`.
RandomGenerator IndependentRandom(std::uint64_t stream);

}  // namespace engine

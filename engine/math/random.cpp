/*
 * Generates repeatable random numbers from a 64-bit state, and shapes them into ranges, points and
 * rotations. Each draw advances the state, so adding or removing a draw changes all that follow
 * from that generator.
 */
#include "engine/math/random.h"

#include "engine/engine.h"

namespace engine {

namespace {

struct PlayRandom {
    // Stream 0 belongs to Random(): another generator made with IndependentRandom(0) would repeat
    // its numbers.
    RandomGenerator generator = IndependentRandom(0);
};

template <glm::length_t N>
Vec<N> InsideUnitBall(RandomGenerator& random) {
    Vec<N> point;
    do {
        for (glm::length_t i = 0; i < N; ++i) point[i] = random.Range(-1.0f, 1.0f);
    } while (SqrLength(point) > 1 || SqrLength(point) < 1e-8f);
    return point;
}

}  // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The top 24 bits fit a float exactly, and both 0 and 1 can come out.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int RandomGenerator::Range(int min, int max) {
    // In 64 bits, as the difference of two ints can overflow an int. `max` is left out, and a
    // reversed range counts down: Range(5, 2) gives 5, 4 or 3. An empty range returns `min`
    // without a draw.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }
Vec2 RandomGenerator::InsideUnitCircle() { return InsideUnitBall<2>(*this); }
Vec3 RandomGenerator::InsideUnitSphere() { return InsideUnitBall<3>(*this); }
Vec3 RandomGenerator::OnUnitSphere() { return Normalized(InsideUnitSphere()); }

Quat RandomGenerator::Rotation() {
    // Even directions in four dimensions are even rotations.
    const Vec4 unit = Normalized(InsideUnitBall<4>(*this));
    return {unit.w, unit.x, unit.y, unit.z};
}

RandomGenerator& Random() { return Engine::Slot<PlayRandom>().generator; }

RandomGenerator IndependentRandom(std::uint64_t stream) {
    const std::uint64_t seed = Engine::Current().Options().seed.value();
    // Both numbers are scrambled, so that neighbouring seeds or streams do not start close
    // together. Without the ~, each seed equal to its stream number would cancel out to the same
    // generator.
    return RandomGenerator(RandomGenerator(seed).Next() ^ RandomGenerator(~stream).Next());
}

}  // namespace engine

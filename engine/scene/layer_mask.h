#pragma once

#include <cstdint>

namespace engine {

inline constexpr int LAYER_COUNT = 32;

/// A set of scene-object layers. In content: a list of layer numbers, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Convex, and clockwise as seen from outside.
using Polygon = std::vector<Vec3>;

/// The most points of a lathe's profile or a prism's outline. An outline is cut into convex pieces in time that grows
/// with the square of its points or faster: at this many, in about 2 ms at worst. A profile of more points than a
/// round part has sides looks no smoother.
constexpr std::size_t MAX_OUTLINE_POINTS = 128;

/// The faces of a part's own primitive, before it is placed. None for a group. Throws `FormatError`. Every primitive
/// is of a bounded size: a lathe of 128 points and 128 sides has the most faces, 16,258.
std::vector<Polygon> BuildPrimitive(const MeshPart& part);

/// A unit vector; zero for a polygon without area.
Vec3 NormalOf(const Polygon& polygon);
/// Drops each corner that repeats the one before it.
void WeldCorners(Polygon& polygon);

}  // namespace engine

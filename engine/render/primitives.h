#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Convex, and clockwise as seen from outside.
using Polygon = std::vector<Vec3>;

/// The faces of a part's own primitive, before it is placed. None for a group. Throws `FormatError`.
std::vector<Polygon> BuildPrimitive(const MeshPart& part);

/// A unit vector; zero for a polygon without area.
Vec3 NormalOf(const Polygon& polygon);
/// Drops each corner that repeats the one before it.
void WeldCorners(Polygon& polygon);

}  // namespace engine

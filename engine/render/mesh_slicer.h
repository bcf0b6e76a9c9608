#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

struct SlicePlane {
    Vec3 point;
    /// Of any length.
    Vec3 normal = UP;
};

/// The capped halves of a mesh whose primitives are convex. One is empty where the plane misses.
struct MeshHalves {
    /// On the side that the normal points to.
    std::vector<Mesh::Face> front;
    std::vector<Mesh::Face> back;
};
/// A cap takes `capColor`, or else a paler shade of the primitive it closes.
MeshHalves Split(std::span<const Mesh::Face> faces, const SlicePlane& plane, std::optional<Color> capColor = {});

/// Cuts the mesh of the renderer beside it into pieces.
class MeshSlicer : public Component {
public:
    static void Describe(Type<MeshSlicer>& type);

    /// Cuts by planes in the world. The pieces take this object's parent, pose and layer, and each has a slicer, a
    /// renderer, a convex collider and a kinematic body; those in front of a plane come before those behind it.
    /// This object is then deactivated and destroyed. When every plane misses, nothing changes and there are none.
    std::vector<Ref<SceneObject>> Split(std::span<const SlicePlane> planes);

    std::optional<Color> capColor;

private:
    Ref<SceneObject> MakePiece(std::vector<Mesh::Face> faces) const;
};

}  // namespace engine

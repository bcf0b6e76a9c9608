#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

class Mesh;

/// One primitive of a mesh, or a group of them, as written in content. docs/art.md explains the fields.
struct MeshPart {
    static void Describe(Type<MeshPart>& type);

    // At most one of these is given.
    std::optional<Vec3> box;
    std::optional<Vec3> wedge;
    std::optional<Vec3> roof;
    std::optional<Vec3> sphere;
    std::optional<Vec3> dome;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec2> plane;
    std::optional<Vec2> disc;
    std::vector<Vec2> lathe;
    std::vector<Vec2> prism;
    Ref<Mesh> mesh;

    Vec3 at;
    std::optional<Vec3> on;
    Quat turn;
    Vec3 scale{1};
    /// A group hands these two down to the parts that have none.
    std::optional<Color> color;
    std::optional<bool> tint;
    std::optional<Color> topColor;
    bool glow = false;

    int sides = 8;
    int rings = 4;
    Vec2 taper{1};
    float bevel = 0;
    float depth = 1;
    float rough = 0;
    float mottle = 0;
    bool bottom = true;

    bool mirror = false;
    int around = 1;
    int count = 1;
    Vec3 step;
    int scatter = 0;
    Vec2 area;
    float vary = 0;
    int seed = 0;

    std::string bone;
    std::vector<MeshPart> parts;
};

/// A flat-shaded model: convex faces of one colour each, which may hang on bones.
class Mesh : public DataAsset {
public:
    struct Face {
        /// In the space of the mesh at rest, clockwise as seen from outside.
        std::vector<Vec3> corners;
        Color color;
        bool tinted = false;
        bool glows = false;
        int bone = 0;
        /// Faces with one number enclose one primitive.
        int solid = 0;

        Vec3 Normal() const;
    };

    struct Bone {
        /// Such as "Body/ArmL". Bone 0 is the mesh itself, with an empty path.
        std::string path;
        int parent = -1;
        // Its pose at rest, in its parent's space.
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        /// From the space of the mesh at rest into the bone's.
        Mat4 inverseRest;
    };

    static constexpr int MAX_BONES = 64;

    static void Describe(Type<Mesh>& type);
    /// It belongs to the content library until `Content::Release`.
    static Ref<Mesh> Create(std::vector<Face> faces);

    const std::vector<Face>& Faces() const { return _faces; }
    /// Parents come before their children.
    const std::vector<Bone>& Bones() const { return _bones; }
    const Bounds& GetBounds() const { return _bounds; }
    /// A large mesh without bones, such as a stretch of ground, is cut into squares of the ground plane so that what
    /// is out of view need not be drawn. Its faces are in order of pieces: piece i has the faces from PieceStarts()[i]
    /// up to PieceStarts()[i + 1]. Empty for any other mesh.
    const std::vector<std::size_t>& PieceStarts() const { return _pieceStarts; }
    const std::vector<Bounds>& PieceBounds() const { return _pieceBounds; }
    int TriangleCount() const;
    /// Every corner once, as for a convex collider.
    std::vector<Vec3> Points() const;

    /// As written in its file.
    const std::vector<MeshPart>& Parts() const { return parts; }

protected:
    void OnLoaded() override;

private:
    void SetFaces(std::vector<Face> faces);
    void CutIntoPieces();

    std::vector<MeshPart> parts;

    std::vector<Face> _faces;
    std::vector<Bone> _bones{1};
    Bounds _bounds;
    std::vector<std::size_t> _pieceStarts;
    std::vector<Bounds> _pieceBounds;
};

}  // namespace engine

/*
 * Builds a model's flat faces and bones from the tree of parts that content describes. OnLoaded
 * refuses a model made of itself, has the composer count what the parts would make, and only then
 * lets Add place them, group by group, with a context of matrix, bone and colours handed down. The
 * faces end in SetFaces, which Create uses too: it drops degenerate ones, measures the bounds and
 * has large ground cut into pieces. Count and Add share one composer, because the primitives built
 * for counting are reused for placing.
 */
#include "engine/render/mesh.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <map>

#include "engine/content/content.h"
#include "engine/math/random.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

/// What a model may make, every face and every placement of a part counted, through every level of its groups.
constexpr double MAX_FACES = 200'000;

Mat4 MirrorX() { return glm::scale(Mat4(1), {-1, 1, 1}); }
bool IsMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

/// Moves each corner by an amount that follows from where it is, so that faces which share it stay joined.
std::vector<Polygon> Roughened(std::vector<Polygon> faces, float amount, std::uint64_t seed) {
    const bool flat = faces.size() == 1;
    std::vector<Polygon> triangles;
    for (Polygon& face : faces) {
        for (Vec3& corner : face) {
            std::uint64_t key = seed;
            // Corners are rounded to 1/997 of a unit, so tiny float differences between faces
            // seldom change the key and with it the shift.
            for (int axis = 0; axis < 3; ++axis) key = key * 1'000'003 + RoundToInt(corner[axis] * 997);
            const Vec3 shift = RandomGenerator(key).InsideUnitSphere() * amount;
            corner += flat ? Flat(shift) : shift;
        }
        // Shifted corners need not lie in one plane any more, but three always do; a square
        // becomes two triangles.
        for (std::size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    return triangles;
}

/// Turns the tree of parts into faces and bones.
class MeshComposer {
public:
    /// What a part inherits from the groups around it.
    struct Context {
        Mat4 toMesh;
        int bone = 0;
        Color color;
        bool tint = false;
        bool glow = false;
    };

    /// Counts what `parts` make, `copies` times over, from their fields and their primitives, which are of a bounded
    /// size, before any of it is placed; `path` is where they are written. A copy of a part counts as its faces, or as
    /// one when it has none of its own, such as a group. Throws, naming the part, when the count passes the budget.
    void Count(const std::vector<MeshPart>& parts, const std::string& path, double copies) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const MeshPart& part = parts[i];
            const std::string where = fmt::format("{}.{}", path, i);
            double own = 0;
            try {
                for (const Polygon& polygon : PrimitiveOf(part)) {
                    own += part.rough > 0 ? static_cast<double>(polygon.size()) - 2 : 1;
                }
            } catch (const FormatError& error) {
                std::string_view why = error.what();
                if (why.starts_with("parts: ")) why.remove_prefix(7);
                throw FormatError(fmt::format("{}: {}", where, why));
            }
            if (part.mesh) own += static_cast<double>(part.mesh->Faces().size());
            // With count 3, around 4, no scatter and a mirror this is 3 * 4 * 1 * 2 = 24 for each
            // copy of the group around it. The product is a double, so large counts do not
            // overflow an int.
            const double placed = copies * part.count * part.around * std::max(part.scatter, 1) * (part.mirror ? 2 : 1);
            _counted += placed * std::max(own, 1.0);
            if (_counted > MAX_FACES) {
                throw FormatError(fmt::format(
                    "{}: with this part the model would have more than {} faces and placements", where, MAX_FACES));
            }
            Count(part.parts, where + ".parts", placed);
        }
    }

    void Add(const MeshPart& part, Context context) {
        context.color = part.color.value_or(context.color);
        context.tint = part.tint.value_or(context.tint);
        // Colour and tint can be overridden further down, but glow, once on, stays on for the
        // whole branch.
        context.glow = context.glow || part.glow;
        const std::vector<Polygon>& polygons = PrimitiveOf(part);
        for (const Mat4& placement : Placements(part, polygons)) {
            Context copy = context;
            copy.toMesh *= placement;
            AddCopy(part, polygons, copy);
            if (!part.mirror) continue;
            // The mirror acts in the space of the group, after the placement: a part at x = 2 gets
            // its twin at x = -2.
            copy.toMesh = context.toMesh * MirrorX() * placement;
            AddCopy(part, polygons, copy);
        }
    }

    std::vector<Mesh::Face> faces;
    std::vector<Mesh::Bone> bones{1};

private:
    /// Built once for each part, however often it is placed.
    const std::vector<Polygon>& PrimitiveOf(const MeshPart& part) {
        // Keyed by address, so the parts must stay where they are from Count to the last Add.
        // References into the map stay valid while it grows.
        const auto known = _primitives.find(&part);
        if (known != _primitives.end()) return known->second;
        return _primitives.emplace(&part, BuildPrimitive(part)).first->second;
    }

    std::vector<Mat4> Placements(const MeshPart& part, const std::vector<Polygon>& polygons) {
        const int scatter = std::max(part.scatter, 1);
        float lowest = 0;
        for (const Polygon& polygon : polygons) {
            for (const Vec3& corner : polygon) lowest = std::min(lowest, corner.y);
        }
        // Raises a primitive that reaches down to y = -0.5 by 0.5, so that it stands on the point
        // in `on`. The lift comes before the scale and is stretched along with the shape.
        const Mat4 lift = glm::translate(Mat4(1), UP * (part.on ? -lowest : 0));

        RandomGenerator random(NextSeed(part));
        std::vector<Mat4> placements;
        for (int i = 0; i < part.count * scatter; ++i) {
            // Whole division: with count 2 and scatter 3, i runs from 0 to 5 and the steps are 0 0
            // 0 1 1 1, a cluster of three at each step.
            Vec3 position = part.on.value_or(part.at) + part.step * static_cast<float>(i / scatter);
            Quat rotation = part.turn;
            if (part.scatter > 0) {
                position.x += part.area.x * random.Range(-0.5f, 0.5f);
                position.z += part.area.y * random.Range(-0.5f, 0.5f);
                rotation = AngleAxis(random.Range(0.0f, 360.0f), UP) * rotation;
            }
            // One factor for all three axes: vary 0.2 gives 0.8 to 1.2. It is drawn even at vary
            // 0, so setting vary does not shift later draws of the same seed.
            const Vec3 scale = part.scale * (1 + part.vary * random.Range(-1.0f, 1.0f));
            for (int turn = 0; turn < part.around; ++turn) {
                // The turn comes last, about the group's origin: around 4 gives copies at 0, 90,
                // 180 and 270 degrees, alike in scatter and size.
                placements.push_back(glm::mat4_cast(AngleAxis(360.0f * turn / part.around, UP)) *
                                     ComposeMatrix(position, rotation, scale) * lift);
            }
        }
        return placements;
    }

    /// Without a seed of its own, each use of a part comes out differently.
    std::uint64_t NextSeed(const MeshPart& part) { return part.seed != 0 ? part.seed : _seeds.Next(); }

    void AddCopy(const MeshPart& part, const std::vector<Polygon>& polygons, Context context) {
        // First, so that the part's own faces and its children hang on the new bone. The context
        // is a copy, so siblings keep the old one.
        if (!part.bone.empty()) context.bone = AddBone(part.bone, context);
        if (!polygons.empty()) AddPrimitive(part, polygons, context);
        if (part.mesh) AddMesh(*part.mesh, context);
        for (const MeshPart& child : part.parts) Add(child, context);
    }

    void AddPrimitive(const MeshPart& part, const std::vector<Polygon>& polygons, const Context& context) {
        RandomGenerator random(NextSeed(part));
        for (Polygon polygon : part.rough > 0 ? Roughened(polygons, part.rough, random.Next()) : polygons) {
            // Up to about 45 degrees from upright counts as top, judged before the part is turned
            // or placed.
            const Color color = part.topColor && NormalOf(polygon).y > 0.7f ? *part.topColor : context.color;
            const float shade = 1 + part.mottle * random.Range(-1.0f, 1.0f);
            Place({std::move(polygon), (color * shade).WithAlpha(color.a), context.tint, false, 0, _solids}, context);
        }
        ++_solids;
    }

    void AddMesh(const Mesh& mesh, const Context& context) {
        const int firstSolid = _solids;
        for (Mesh::Face face : mesh.Faces()) {
            face.color = face.color * context.color;
            face.tinted = face.tinted || context.tint;
            // Moves the mesh's numbers past those in use: with 5 taken, its solids 0 to 2 become 5
            // to 7 and the next free one is 8.
            face.solid += firstSolid;
            _solids = std::max(_solids, face.solid + 1);
            Place(std::move(face), context);
        }
    }

    void Place(Mesh::Face face, const Context& context) {
        for (Vec3& corner : face.corners) corner = context.toMesh * Vec4(corner, 1);
        // Mirroring turns clockwise corners counterclockwise; reversing them keeps the face
        // pointing outwards.
        if (IsMirrored(context.toMesh)) std::ranges::reverse(face.corners);
        face.glows = face.glows || context.glow;
        // Bones of a used mesh are not carried over: its faces all hang on the bone of the part
        // that uses it.
        face.bone = context.bone;
        faces.push_back(std::move(face));
    }

    int AddBone(std::string name, const Context& context) {
        Mat4 rest = context.toMesh;
        if (IsMirrored(rest)) {
            // The mirror goes into the faces, so that the bone is an ordinary transform.
            rest *= MirrorX();
            // ArmL becomes ArmR in the mirrored copy. A name without such an ending comes up twice
            // and is refused below, unless a bone above it has one.
            if (name.back() == 'L' || name.back() == 'R') name.back() = name.back() == 'L' ? 'R' : 'L';
        }
        // Refers into `bones`, so it must not be used after the push_back below, which may move
        // them.
        const Mesh::Bone& parent = bones[context.bone];
        Mesh::Bone bone{parent.path.empty() ? name : parent.path + "/" + name, context.bone};
        if (std::ranges::find(bones, bone.path, &Mesh::Bone::path) != bones.end()) {
            throw FormatError("parts: there are two bones " + bone.path);
        }
        if (bones.size() == Mesh::MAX_BONES) throw FormatError("parts: the mesh has too many bones");

        const Mat4 local = parent.inverseRest * rest;
        glm::mat3 axes(local);
        for (int i = 0; i < 3; ++i) {
            // The columns' lengths are the scales; dividing by them leaves the unit axes that a
            // rotation needs. A length near 0 is refused, as it could be neither divided by nor
            // inverted.
            bone.scale[i] = Length(axes[i]);
            if (bone.scale[i] < MIN_LENGTH) throw FormatError("parts: the bone " + bone.path + " has no size");
            axes[i] /= bone.scale[i];
        }
        bone.position = local[3];
        bone.rotation = glm::normalize(glm::quat_cast(axes));
        // Inverts the pose as stored rather than `rest`. Uneven scales above a turned part cause a
        // shear that position, rotation and scale cannot hold, and with the inverse of `rest` its
        // faces would shift even at rest.
        bone.inverseRest = glm::inverse(ComposeMatrix(bone.position, bone.rotation, bone.scale)) * parent.inverseRest;
        bones.push_back(std::move(bone));
        return static_cast<int>(bones.size()) - 1;
    }

    RandomGenerator _seeds;
    int _solids = 0;
    double _counted = 0;
    std::map<const MeshPart*, std::vector<Polygon>> _primitives;
};

}  // namespace

void MeshPart::Describe(Type<MeshPart>& type) {
    using P = MeshPart;
    type.Name("MeshPart");
    type.Field("box", &P::box).Field("wedge", &P::wedge).Field("roof", &P::roof).Field("sphere", &P::sphere);
    type.Field("dome", &P::dome).Field("cylinder", &P::cylinder).Field("cone", &P::cone).Field("plane", &P::plane);
    type.Field("disc", &P::disc).Field("lathe", &P::lathe).Field("prism", &P::prism).Field("mesh", &P::mesh);

    type.Field("at", &P::at).Field("on", &P::on).Field("turn", &P::turn).Field("scale", &P::scale);
    type.Field("color", &P::color).Field("tint", &P::tint).Field("topColor", &P::topColor).Field("glow", &P::glow);

    // Past 128 sides and 64 rings a round part looks no rounder at any size on screen, and only multiplies faces: a
    // sphere at both bounds already has 8,192, and every copy of the part has as many again.
    type.Field("sides", &P::sides, AtLeast{3, "a round part needs three sides"},
               AtMost{128, "more sides look no rounder and only build faces"});
    type.Field("rings", &P::rings, AtLeast{2, "a sphere needs two rings"},
               AtMost{64, "more rings look no rounder and only build faces"});
    type.Field("taper", &P::taper).Field("bevel", &P::bevel, AtLeast{0, "a size cannot be negative"});
    type.Field("depth", &P::depth, AtLeast{0, "a size cannot be negative"});
    type.Field("rough", &P::rough, AtLeast{0, "a distance cannot be negative"});
    type.Field("mottle", &P::mottle, AtLeast{0, "a shade cannot be negative"},
               AtMost{1, "past 1 a face could be shaded darker than black"});
    type.Field("bottom", &P::bottom);

    type.Field("mirror", &P::mirror).Field("around", &P::around, AtLeast{1, "a part is placed once at least"});
    type.Field("count", &P::count, AtLeast{1, "a part is placed once at least"}).Field("step", &P::step);
    type.Field("scatter", &P::scatter, AtLeast{0, "a count cannot be negative"}).Field("area", &P::area);
    type.Field("vary", &P::vary, AtLeast{0, "a share cannot be negative"},
               AtMost{1, "past 1 a copy could be scaled inside out"});
    type.Field("seed", &P::seed);

    type.Field("bone", &P::bone).Field("parts", &P::parts);
}

Vec3 Mesh::Face::Normal() const { return NormalOf(corners); }

void Mesh::Describe(Type<Mesh>& type) { type.Name("Mesh").Field("parts", &Mesh::parts); }

Ref<Mesh> Mesh::Create(std::vector<Face> faces) {
    const Ref<Mesh> mesh = Content::Create<Mesh>("Mesh");
    // A mesh made this way has only bone 0, so numbers brought from elsewhere would point past its
    // bones.
    for (Face& face : faces) face.bone = 0;
    mesh->SetFaces(std::move(faces));
    return mesh;
}

namespace {

/// Whether `mesh` is among the models that `parts` are made of, at any depth, as a model made of itself is.
bool IsMadeOf(const std::vector<MeshPart>& parts, const Mesh& mesh, std::vector<const Mesh*>& seen) {
    for (const MeshPart& part : parts) {
        if (const Mesh* used = part.mesh.Get()) {
            if (used == &mesh) return true;
            // A model already in `seen` is not walked again, which also ends the walk when other
            // models form a ring.
            if (std::ranges::find(seen, used) == seen.end()) {
                seen.push_back(used);
                if (IsMadeOf(used->Parts(), mesh, seen)) return true;
            }
        }
        if (IsMadeOf(part.parts, mesh, seen)) return true;
    }
    return false;
}

}  // namespace

void Mesh::OnLoaded() {
    std::vector<const Mesh*> seen;
    if (IsMadeOf(parts, *this, seen)) throw FormatError("parts: the model is made of itself");
    MeshComposer composer;
    // Comes before Add, so that a model over the budget is refused before its copies take up
    // memory.
    composer.Count(parts, "parts", 1);
    for (const MeshPart& part : parts) composer.Add(part, {});
    // Set before SetFaces, since CutIntoPieces looks at the bones.
    _bones = std::move(composer.bones);
    SetFaces(std::move(composer.faces));
}

void Mesh::SetFaces(std::vector<Face> faces) {
    _faces = std::move(faces);
    // Later steps rely on three corners at least: TriangleCount subtracts 2, and CutIntoPieces
    // divides by the number and reads the first.
    std::erase_if(_faces, [](const Face& face) { return face.corners.size() < 3; });
    if (_faces.empty()) return;
    Vec3 low(INFINITE);
    Vec3 high(-INFINITE);
    for (const Face& face : _faces) {
        for (const Vec3& corner : face.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    _bounds = Bounds::FromMinMax(low, high);
    CutIntoPieces();
}

void Mesh::CutIntoPieces() {
    // About a third of the view across: smaller pieces would cost more in draw calls than they save.
    constexpr float PIECE_SIZE = 12;
    constexpr int LEAST_TRIANGLES = 400;
    _pieceStarts.clear();
    _pieceBounds.clear();
    const Vec2 extent(_bounds.size.x, _bounds.size.z);
    // Faces on bones can move out of bounds fixed here, so such a mesh stays whole; so does one
    // under 400 triangles or under 24 units on its longer side.
    if (_bones.size() > 1 || TriangleCount() < LEAST_TRIANGLES || std::max(extent.x, extent.y) < 2 * PIECE_SIZE) {
        return;
    }
    // An extent of 50 by 5 gives 50 / 12 = 4.2 and 5 / 12 = 0.4, so 4 by 1 cells, each 12.5 wide.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::round(extent / PIECE_SIZE)), glm::ivec2(1));
    const Vec2 low(_bounds.Min().x, _bounds.Min().z);
    const auto pieceOf = [&](const Face& face) {
        Vec3 centre(0);
        for (const Vec3& corner : face.corners) centre += corner;
        centre /= static_cast<float>(face.corners.size());
        const Vec2 share = (Vec2(centre.x, centre.z) - low) / glm::max(extent, Vec2(1e-3f));
        // A centre on the far edge has share 1, which with 4 cells would be cell 4; the clamp
        // makes it 3.
        const glm::ivec2 cell = glm::clamp(glm::ivec2(share * Vec2(cells)), glm::ivec2(0), cells - 1);
        return cell.y * cells.x + cell.x;
    };
    // Stable, so that faces which lie on one another keep their order within a piece.
    std::ranges::stable_sort(_faces, {}, pieceOf);
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        // A piece starts where the cell number changes, so empty cells make none and a piece's
        // index need not be its cell. The first test keeps i - 1 from being read at 0.
        if (_pieceStarts.empty() || pieceOf(_faces[i - 1]) != pieceOf(_faces[i])) {
            _pieceStarts.push_back(i);
            _pieceBounds.push_back(Bounds::FromMinMax(_faces[i].corners[0], _faces[i].corners[0]));
        }
        // Faces are sorted by centre and may stick out of their cell, so the bounds follow the
        // corners and can overlap.
        for (const Vec3& corner : _faces[i].corners) _pieceBounds.back().Encapsulate(corner);
    }
    _pieceStarts.push_back(_faces.size());
}

int Mesh::TriangleCount() const {
    int count = 0;
    for (const Face& face : _faces) count += static_cast<int>(face.corners.size()) - 2;
    return count;
}

std::vector<Vec3> Mesh::Points() const {
    std::vector<Vec3> points;
    for (const Face& face : _faces) points.insert(points.end(), face.corners.begin(), face.corners.end());
    std::ranges::sort(points, {}, [](const Vec3& point) { return std::tie(point.x, point.y, point.z); });
    // `unique` drops only neighbours, hence the sort. Corners merge only when exactly equal.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

}  // namespace engine

/*
 * Cuts meshes made of convex primitives along planes and turns the parts into scene objects. The
 * free Split groups faces by solid and has SplitSolid cut and cap each one, with Outline ordering
 * the cap's corners. MeshSlicer::Split brings each plane into the mesh's space and runs every
 * piece so far through it. MakePiece then builds the objects while the source still stands, since
 * it reads the source's pose and materials.
 */
#include "engine/render/mesh_slicer.h"

#include <map>

#include "engine/content/content.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

using Faces = std::vector<Mesh::Face>;

/// A corner this near lies in the plane, which keeps slivers from being cut off.
constexpr float THICKNESS = 1e-4f;

/// The convex outline of points in a plane, wound to face along `normal`.
Polygon Outline(Polygon points, const Vec3& normal) {
    // The helper axis changes when the normal is nearly vertical, because a cross product with a
    // parallel vector has no direction.
    const Vec3 across = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? UP : RIGHT));
    const Vec3 along = Cross(normal, across);
    Vec3 center(0);
    for (const Vec3& point : points) center += point / static_cast<float>(points.size());
    // The mean of the points lies inside their convex outline, so sorting by the angle around it
    // walks the outline once. It also puts repeated points side by side for WeldCorners.
    std::ranges::sort(points, {}, [&](const Vec3& point) {
        return std::atan2(Dot(point - center, along), Dot(point - center, across));
    });
    WeldCorners(points);
    return points;
}

/// Cuts the faces of one convex primitive.
void SplitSolid(const Faces& faces, const SlicePlane& plane, std::optional<Color> capColor, MeshHalves& halves) {
    // Heights within THICKNESS become exactly 0, which the comparisons with 0 below rely on. They
    // are distances only because the caller passes a unit normal.
    const auto heightOf = [&](const Vec3& corner) {
        const float height = Dot(corner - plane.point, plane.normal);
        return std::abs(height) < THICKNESS ? 0 : height;
    };
    bool above = false;
    bool below = false;
    for (const Mesh::Face& face : faces) {
        for (const Vec3& corner : face.corners) {
            above = above || heightOf(corner) > 0;
            below = below || heightOf(corner) < 0;
        }
    }
    // A solid that the plane misses or only touches goes over whole, without a cap. One that lies
    // entirely in the plane counts as back.
    if (!above || !below) {
        Faces& side = above ? halves.front : halves.back;
        side.insert(side.end(), faces.begin(), faces.end());
        return;
    }

    Polygon rim;
    for (const Mesh::Face& face : faces) {
        Mesh::Face front = face;
        // The halves keep the face's other properties and gather corners of their own.
        front.corners.clear();
        Mesh::Face back = front;
        for (std::size_t i = 0; i < face.corners.size(); ++i) {
            const Vec3& from = face.corners[i];
            const Vec3& to = face.corners[(i + 1) % face.corners.size()];
            const float height = heightOf(from);
            // A corner in the plane belongs to both halves and to the rim.
            if (height >= 0) front.corners.push_back(from);
            if (height <= 0) back.corners.push_back(from);
            if (height == 0) rim.push_back(from);
            if (height * heightOf(to) >= 0) continue;
            // Reached only when the two ends lie strictly on opposite sides. Heights of 3 and -1
            // put the crossing at 3 / 4 of the way.
            const Vec3 crossing = Lerp(from, to, height / (height - heightOf(to)));
            for (Polygon* polygon : {&front.corners, &back.corners, &rim}) polygon->push_back(crossing);
        }
        // A face that only touches the plane leaves a point or an edge on the other side, which is
        // dropped.
        if (front.corners.size() >= 3) halves.front.push_back(std::move(front));
        if (back.corners.size() >= 3) halves.back.push_back(std::move(back));
    }

    // Copying a face keeps the solid's number, so a later cut treats the cap as part of the same
    // primitive.
    Mesh::Face cap = faces.front();
    cap.corners = Outline(std::move(rim), plane.normal);
    if (cap.corners.size() < 3) return;
    cap.color = capColor.value_or(Lerp(cap.color, Color{1, 0.97f, 0.8f}, 0.3f));
    halves.back.push_back(cap);
    // The cap's first winding faces along the normal, which is outwards for the back half. The
    // front half needs the opposite.
    std::ranges::reverse(cap.corners);
    halves.front.push_back(std::move(cap));
}

}  // namespace

MeshHalves Split(std::span<const Mesh::Face> faces, const SlicePlane& plane, std::optional<Color> capColor) {
    // Each primitive is cut alone: one rim shared by two of them would be joined into a single
    // outline.
    std::map<int, Faces> solids;
    for (const Mesh::Face& face : faces) solids[face.solid].push_back(face);
    MeshHalves halves;
    for (const auto& [number, solid] : solids) {
        SplitSolid(solid, {plane.point, Normalized(plane.normal)}, capColor, halves);
    }
    return halves;
}

void MeshSlicer::Describe(Type<MeshSlicer>& type) { type.Name("MeshSlicer").Field("capColor", &MeshSlicer::capColor); }

std::vector<Ref<SceneObject>> MeshSlicer::Split(std::span<const SlicePlane> planes) {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    Require(renderer, "MeshRenderer");
    if (!renderer->GetMesh() || GetSceneObject().IsDoomed()) return {};

    const Transform& pose = GetTransform();
    std::vector<Faces> pieces{renderer->GetMesh()->Faces()};
    for (const SlicePlane& plane : planes) {
        // A normal goes into local space by the transposed matrix, which holds under uneven scale
        // too: with x scaled by 2, (1, 1, 0) becomes (2, 1, 0). Its length is put right in
        // engine::Split.
        const SlicePlane local{pose.InverseTransformPoint(plane.point),
                               glm::transpose(glm::mat3(pose.LocalToWorld())) * plane.normal};
        // The list is emptied and refilled for each plane, so later planes cut the results of
        // earlier ones: two that cross inside a solid make four pieces.
        for (const Faces& piece : std::exchange(pieces, {})) {
            MeshHalves halves = engine::Split(piece, local, capColor);
            if (!halves.front.empty()) pieces.push_back(std::move(halves.front));
            if (!halves.back.empty()) pieces.push_back(std::move(halves.back));
        }
    }
    // Fewer than two pieces means that nothing was cut, and no object has been made or changed
    // yet.
    if (pieces.size() < 2) return {};

    std::vector<Ref<SceneObject>> objects;
    for (Faces& piece : pieces) objects.push_back(MakePiece(std::move(piece)));
    GetSceneObject().SetActive(false);
    Destroy(Ref(GetSceneObject()));
    return objects;
}

Ref<SceneObject> MeshSlicer::MakePiece(std::vector<Mesh::Face> faces) const {
    const Transform& pose = GetTransform();
    const Ref<SceneObject> piece = SceneObject::Create(Name(), pose.Parent());
    // Inactive until it is whole, so that physics never meets a collider without its points or its body.
    piece->SetActive(false);
    piece->SetLayer(GetSceneObject().Layer());
    piece->GetTransform().SetLocalPosition(pose.LocalPosition());
    piece->GetTransform().SetLocalRotation(pose.LocalRotation());
    piece->GetTransform().SetLocalScale(pose.LocalScale());

    const Ref<Mesh> mesh = Mesh::Create(std::move(faces));
    const Ref<MeshSlicer> slicer = piece->AddComponent<MeshSlicer>();
    slicer->capColor = capColor;
    // The piece's mesh was made for it alone, so it is released along with its slicer.
    slicer->AtDestruction([mesh] { Content::Release(mesh); });

    const Ref<MeshRenderer> whole = GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> renderer = piece->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetMaterials(whole->Materials());
    renderer->Overrides() = whole->Overrides();
    // The whole's material may be its own, and go with it.
    renderer->OwnMaterial();

    piece->AddComponent<Rigidbody>()->SetKinematic(true);
    piece->AddComponent<ConvexCollider>()->SetPoints(mesh->Points());
    piece->SetActive(true);
    return piece;
}

}  // namespace engine

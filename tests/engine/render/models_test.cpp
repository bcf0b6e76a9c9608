/*
 * Checks how models are built from JSON parts, kept within a size limit, hung on bones, played as
 * baked animation and cut by planes. Many of the tests hand a list of parts to the fixture, which
 * defines it as content, loads it and gives back the mesh. Solids are judged by their signed
 * volume rather than corner by corner, so that one number tells of a hole, a flipped face or a
 * missing cap. The tests of figures and slicers use whole objects and step the engine, because
 * fades and destruction take effect with its frames.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/baked_animator.h"
#include "engine/render/mesh_slicer.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Right only for closed surfaces that face outwards. The odd origin makes a hole or a flipped face show.
float Volume(const std::vector<Mesh::Face>& faces) {
    const Vec3 origin(3, -7, 5);
    float volume = 0;
    for (const Mesh::Face& face : faces) {
        const std::vector<Vec3>& corners = face.corners;
        // Cuts the face into a fan of triangles about its first corner. Each triangle adds the
        // signed volume of the tetrahedron it spans with the origin, so a face turned inwards
        // subtracts. Four corners give two triangles (i = 2 and 3), and fewer than three give
        // none.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            volume += Dot(corners[0] - origin, Cross(corners[i - 1] - origin, corners[i] - origin)) / 6;
        }
    }
    return volume;
}

class ModelTest : public EngineTest {
protected:
    // The text lands inside the brackets of the list, so a caller may pass several parts with
    // commas between them. Each call takes a new path, so that two meshes of one test do not share
    // a name.
    Ref<Mesh> Compose(const std::string& parts) {
        const std::string path = "meshes/" + std::to_string(_composed++);
        Content::Define(path, R"({"type": "Mesh", "parts": [)" + parts + "]}");
        return Content::Load<Mesh>(path);
    }

private:
    int _composed = 0;
};

TEST_F(ModelTest, PrimitivesAreClosedAndFaceOutwards) {
    // The numbers follow from the shapes. A box of 3 tapered to a point is a pyramid: 27 / 3 = 9,
    // with 4 sides and 2 triangles below. Four sides make the cylinder a square column of area 2,
    // so 2 * 3 = 6. The bevelled box has 6 * 2 + 12 * 2 + 8 = 44 triangles for its sides, edges
    // and corners. The last part is placed 2 * 2 * 3 = 12 times, mirrored copies included.
    const struct {
        const char* part;
        float volume;
        int triangles;
    } cases[] = {
        {R"({"box": [1, 2, 3], "turn": [20, 30, 40]})", 6, 12},
        {R"({"box": 3, "taper": 0})", 9, 6},
        {R"({"box": 2, "bevel": 0.5})", 5.6667f, 44},
        {R"({"wedge": [1, 2, 3]})", 3, 8},
        {R"({"roof": [2, 2, 3]})", 6, 8},
        {R"({"cylinder": [1, 3], "sides": 4})", 6, 12},
        {R"({"cone": [1, 3], "sides": 4})", 2, 6},
        {R"({"sphere": 1, "sides": 4, "rings": 2})", 4.0f / 3, 8},
        {R"({"dome": [1, 3, 1], "sides": 4, "rings": 2})", 2, 6},
        {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6, 20},
        {R"({"box": 1, "at": [2, 0, 0], "mirror": true, "count": 2, "step": [0, 2, 0], "around": 3})", 12, 144},
    };
    for (const auto& [part, volume, triangles] : cases) {
        const Ref<Mesh> mesh = Compose(part);
        // A mirrored copy whose corners kept their order would face inwards and take its volume
        // away from the sum.
        EXPECT_NEAR(Volume(mesh->Faces()), volume, 1e-3) << part;
        EXPECT_EQ(mesh->TriangleCount(), triangles) << part;
    }
}

TEST_F(ModelTest, GroupsPlaceAndColourTheirParts) {
    // The box stands on its point, so it spans x 0.5 to 1.5 and y 0 to 2. The group scales first
    // and moves afterwards: x becomes 1 to 3, and y becomes 0 to 4 and then 1 to 5.
    const Ref<Mesh> mesh = Compose(R"({"at": [0, 1, 0], "scale": 2, "color": "#FF0000", "tint": true,
                                       "parts": [{"box": [1, 2, 1], "on": [1, 0, 0]}]})");
    EXPECT_THAT(mesh->GetBounds().Min(), IsNear(Vec3(1, 1, -1), 1e-5));
    EXPECT_THAT(mesh->GetBounds().Max(), IsNear(Vec3(3, 5, 1), 1e-5));
    EXPECT_EQ(mesh->Faces()[0].color, (Color{1, 0, 0}));
    EXPECT_TRUE(mesh->Faces()[0].tinted);
}

TEST_F(ModelTest, FaultyPartsAreContentErrors) {
    // In turn: two shapes in one part, a cone with too few sides to enclose anything, no copies at
    // all, a bone that is mirrored, and 9999 * 9999 copies.
    for (const char* part : {R"({"box": 1, "sphere": 1})", R"({"cone": 1, "sides": 2})", R"({"box": 1, "count": 0})",
                             R"({"bone": "Arm", "mirror": true})", R"({"box": 1, "count": 9999, "around": 9999})"}) {
        EXPECT_THAT([&] { Compose(part); }, ThrowsMessage<ContentError>(HasSubstr("parts"))) << part;
    }
}

/// A list of `count` points on a circle, as JSON.
std::string Outline(int count) {
    std::string points;
    for (int i = 0; i < count; ++i) {
        // The circle has radius 1 and its centre at (0, 1.5), so the second coordinate stays
        // between 0.5 and 2.5 and no point reaches zero.
        const float angle = 2 * PI * i / count;
        points += fmt::format("{}[{}, {}]", i ? ", " : "", std::cos(angle), 1.5f + std::sin(angle));
    }
    return "[" + points + "]";
}

// The cases sit close to the limit. A box has 6 faces: 33333 boxes make 199998 and pass, while
// 16667 mirrored ones make 200004 and fail. The sphere has 128 * 64 = 8192 faces: 13 make 106496
// and pass, 25 make 204800 and fail. The same 13 fail once they are rough, so roughness has to
// enter the count.
TEST_F(ModelTest, WhatAModelMakesIsCountedThroughEveryGroupBeforeAnythingIsBuilt) {
    constexpr const char* OVER = "with this part the model would have more than 200000 faces and placements";
    const std::string sphere = R"({"sphere": 1, "sides": 128, "rings": 64)";
    const struct {
        std::string parts;
        // Empty where the model is within the limits and has to load.
        std::string fault;
    } cases[] = {
        {R"({"lathe": )" + Outline(129) + "}", "parts.0: a lathe has 129 points, and one can have at most 128"},
        {R"({"parts": [{"box": 1}, {"prism": )" + Outline(129) + "}]}",
         "parts.0.parts.1: a prism has 129 points, and one can have at most 128"},
        {R"({"count": 1000, "parts": [{"count": 1000}]})", std::string("parts.0.parts.0: ") + OVER},
        {R"({"count": 2, "step": 1, "parts": [{"box": 1, "count": 20000}]})", std::string("parts.0.parts.0: ") + OVER},
        {R"({"box": 1, "count": 20000}, {"box": 1, "scatter": 20000, "area": 9})", std::string("parts.1: ") + OVER},
        {R"({"mesh": {"parts": [)" + sphere + R"(}]}, "around": 25})", std::string("parts.0: ") + OVER},
        {sphere + R"(, "rough": 0.1, "count": 13})", std::string("parts.0: ") + OVER},
        {R"({"box": 1, "mirror": true, "count": 16667})", std::string("parts.0: ") + OVER},
        {sphere + R"(, "count": 13})", ""},
        {R"({"box": 1, "count": 33333})", ""},
        {R"({"lathe": )" + Outline(128) + R"(, "sides": 128}, {"prism": )" + Outline(128) + "}", ""},
    };
    for (const auto& [parts, fault] : cases) {
        // An outline of 129 points would swamp the message, so only its beginning is shown.
        SCOPED_TRACE(parts.substr(0, 80));
        if (fault.empty()) {
            EXPECT_LE(Compose(parts)->Faces().size(), 200'000u);
        } else {
            // The fault begins with the path of the part to blame, so a count that goes over
            // inside a group has to name the inner part.
            EXPECT_THAT([&] { Compose(parts); }, ThrowsMessage<ContentError>(HasSubstr(": Mesh: " + fault)));
        }
    }
}

TEST_F(ModelTest, ASkinnedRendererMakesItsBonesAndKeepsThoseOfTheTemplate) {
    // The template brings Body and Pack but no LegL or ArmR. The renderer has to add those two and
    // use the Body that is there, with Pack still below it. Pack has no position of its own, so
    // where it stands shows that Body was moved to its bone's place.
    const Ref<SceneObject> hero = Spawn(R"({"components": {"SkinnedMeshRenderer": {"mesh": "showcase/models/soldier"}},
                                            "children": {"Body": {"children": {"Pack": {}}}}})");
    const Transform& root = hero->GetTransform();
    EXPECT_THAT(root.Find("LegL")->Position(), IsNear(Vec3(-0.16f, 0.42f, 0), 1e-5));
    EXPECT_THAT(root.Find("LegL")->LocalScale(), IsNear(Vec3(1), 1e-5));
    EXPECT_THAT(root.Find("Body/ArmR")->Position(), IsNear(Vec3(0.4f, 0.84f, 0), 1e-5));
    EXPECT_THAT(root.Find("Body/Pack")->Position(), IsNear(Vec3(0, 0.4f, 0), 1e-5));
}

TEST_F(ModelTest, ABakedFigureFadesLoopsHoldsAndRestarts) {
    // The values are the indices of the clips in the animation, so their order matters.
    enum { IDLE, RUN, ATTACK };
    const auto animation = Content::Load<BakedAnimation>("showcase/soldier/baked");
    const auto figure = Instantiate(Content::Load<BakedAnimator>("showcase/figure"));
    EXPECT_EQ(figure->GetTransform().ChildCount(), 0);

    figure->CrossFade(RUN, 0.2f);
    Step(3);
    // The fade is the share left to the old pose: 3 frames of 1/60 s are 0.05 s of 0.2 s, which
    // leaves 0.75. The old clip runs on meanwhile.
    EXPECT_NEAR(figure->CurrentBlend().fade, 0.75f, 1e-3);
    EXPECT_EQ(figure->CurrentBlend().fadingPose, animation->PoseAt(IDLE, 3 * FRAME));
    Step(27);
    EXPECT_EQ(figure->CurrentBlend().fade, 0);
    // 30 frames since the change are 0.5 s, where the run is back at its beginning.
    EXPECT_EQ(figure->CurrentBlend().pose, animation->PoseAt(RUN, 0));

    figure->CrossFade(ATTACK, 0);
    Advance(2);
    // An attack does not loop: after 2 s it still shows the pose of 0.8 s.
    EXPECT_EQ(figure->CurrentBlend().pose, animation->PoseAt(ATTACK, 0.8));
    figure->Restart();
    EXPECT_EQ(figure->CurrentBlend().pose, animation->PoseAt(ATTACK, 0));
    // One past the last clip.
    EXPECT_THROW(figure->CrossFade(3, 0), RangeError);
}

TEST_F(ModelTest, SlicedHalvesAreClosedAndAddUp) {
    const Ref<Mesh> mesh = Compose(R"({"box": 2}, {"cone": [1, 2], "on": [0, 1, 0]})");
    // The back is the side the normal points away from. The box spans y -1 to 1, so below 0.5 lie
    // 2 * 2 * 1.5 = 6. The second normal is not of length 1, and its plane halves the model
    // through the middle. The third plane lies exactly in the box's top and the cone's base, and
    // has to leave the whole box, 8, behind it.
    const struct {
        SlicePlane plane;
        float back;
    } cases[] = {{{{0, 0.5f, 0}, UP}, 6}, {{{}, {5, 0, 5}}, Volume(mesh->Faces()) / 2}, {{{0, 1, 0}, UP}, 8}};
    for (const auto& [plane, back] : cases) {
        const MeshHalves halves = Split(mesh->Faces(), plane);
        // A cut left open would spoil these sums, as the volume is right only for closed halves.
        EXPECT_NEAR(Volume(halves.back), back, 1e-3);
        EXPECT_NEAR(Volume(halves.front), Volume(mesh->Faces()) - back, 1e-3);
    }
}

TEST_F(ModelTest, ASlicerReplacesItsObjectByPiecesThatCanBeCutAgain) {
    const auto block = Spawn<MeshSlicer>(R"({"layer": 9, "position": [5, 1, 0], "scale": [1, 2, 1], "components": {
        "MeshRenderer": {"mesh": {"parts": [{"box": 1}]}}, "MeshSlicer": {}}})");
    // The block spans y 0 to 2, so the first plane misses it, and the second has no direction.
    // When no plane cuts, nothing is returned and the block stays in use.
    EXPECT_TRUE(block->Split(std::array{SlicePlane{{0, 9, 0}}, SlicePlane{{5, 1, 0}, {}}}).empty());
    EXPECT_TRUE(block->IsActiveAndEnabled());

    const auto halves = block->Split(std::array{SlicePlane{{0, 1.5f, 0}}});
    ASSERT_EQ(halves.size(), 2u);
    // Planes are given in world space. The piece in front of the plane comes first, here the upper
    // one.
    EXPECT_NEAR(halves[0]->GetComponent<Collider>()->WorldBounds().Min().y, 1.5f, 1e-3);
    EXPECT_NEAR(halves[1]->GetComponent<Collider>()->WorldBounds().Max().y, 1.5f, 1e-3);
    EXPECT_TRUE(halves[1]->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(halves[1]->Layer(), 9);

    const Ref<Mesh> top = halves[0]->GetComponent<MeshRenderer>()->GetMesh();
    const std::array cross{SlicePlane{{5, 0, 0}, RIGHT}, SlicePlane{{5, 0, 0}, FORWARD}};
    // Two planes that cross cut the piece into 2 * 2.
    EXPECT_EQ(halves[0]->GetComponent<MeshSlicer>()->Split(cross).size(), 4u);
    Step();
    // Destruction waits for the step. The mesh made for the upper half has to go with that half,
    // or every further cut would leave one behind.
    EXPECT_FALSE(block);
    EXPECT_FALSE(top);
}

}  // namespace
}  // namespace engine

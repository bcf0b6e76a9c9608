/*
 * Checks camera projection, the choice and blending of virtual cameras, and the life of particles
 * and trails by reading poses and counts, without drawing a picture. Tests spawn components from
 * JSON, run frames of 1/60 second with Step or whole seconds with Advance, then compare. Both
 * fixtures are EngineTest under other names, so they add no setup of their own.
 */
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/system/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    Screen::Resize(500, 1000);
    const auto camera = Spawn<Camera>(R"({"position": [1, 2, 3], "rotation": [0, 90, 0],
                                          "components": {"Camera": {"fieldOfView": 90, "orthographicSize": 10}}})");
    // From the camera, which looks along +x, this point is 10 ahead, 2 to the right and 5 up. A
    // field of view of 90 shows 10 units above the middle at that depth, the same as the
    // orthographic size, so both modes share one answer: 50 pixels per unit, hence 250 + 100 and
    // 500 + 250.
    const Vec3 point(11, 7, 1);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(onScreen, IsNear(Vec3(350, 750, 10), 1e-2));
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // PointAt takes a distance, so this holds only if the ray's direction has unit length.
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point, 1e-3));
    }
}

TEST_F(CameraTest, TheBrainCutsToTheFirstViewAndBlendsToAHigherOne) {
    const auto camera = Spawn<Camera>(R"({"components": {"Camera": {}, "CameraBrain": {"blendTime": 1}}})");
    // The names tell the height, not the priority: this view keeps the default priority, which
    // beats the other's 5.
    const auto high =
        Spawn<VirtualCamera>(R"({"position": [0, 20, 0], "components": {"VirtualCamera": {"fieldOfView": 60}}})");
    const auto low =
        Spawn<VirtualCamera>(R"({"position": [0, 10, 0], "components": {"VirtualCamera": {"priority": 5}}})");
    const Transform& pose = camera->GetTransform();
    Step();
    // Exact, because the first view is taken at once despite the blend time.
    EXPECT_EQ(pose.Position().y, 20);

    low->SetPriority(1000);
    // Half of the one-second blend, so height and field of view are both midway.
    Step(30);
    EXPECT_NEAR(pose.Position().y, 15, 0.01);
    EXPECT_NEAR(camera->FieldOfView(), 50, 0.02);

    // The blend back must start from the pose reached so far, although one of its two views is
    // gone.
    Destroy(Ref(low->GetSceneObject()));
    Step(2);
    EXPECT_NEAR(pose.Position().y, 15, 0.4) << "losing the view in mid-blend must not jump";
    Advance(1.1);
    EXPECT_EQ(pose.Position().y, 20);
    EXPECT_EQ(VirtualCamera::Live(), high);
}

TEST_F(CameraTest, AFollowingViewTrailsItsTargetAndDoesNotTurnWithIt) {
    const auto camera = Spawn<Camera>(R"({"components": {"Camera": {}, "CameraBrain": {}}})");
    const Ref<SceneObject> hero = Spawn(R"({"children": {"View": {"rotation": [55, 0, 0], "components": {
        "VirtualCamera": {"follow": "@..", "offset": [0, 10, -7], "damping": 0.2}}}}})");
    const Transform& pose = camera->GetTransform();
    Step();
    hero->GetTransform().SetPosition({4, 0, 0});
    hero->GetTransform().SetEulerAngles({0, 90, 0});
    Step(6);
    // After 0.1 seconds the camera is on its way; the wide tolerance leaves the exact damping
    // curve open.
    EXPECT_NEAR(pose.Position().x, 1.5f, 1);
    Advance(2);
    // The offset is kept in world axes. Turned with the hero, it would put the camera at x = -3.
    EXPECT_THAT(pose.Position(), IsNear(Vec3(4, 10, -7), 1e-2));
    EXPECT_LT(Angle(pose.Rotation(), FromEuler({55, 0, 0})), 0.1f);
}

using VisualEffectTest = EngineTest;

TEST_F(VisualEffectTest, ParticlesBurstStreamAndDieWithoutDisturbingPlay) {
    // A copy of the shared generator. If both give the same next number at the end, the particles
    // drew none from it.
    RandomGenerator untouched = Random();
    const auto system = Spawn<ParticleSystem>(
        R"({"components": {"ParticleSystem": {"burst": 10, "rate": 20, "duration": 0.5, "lifetime": 1}}})");
    Advance(0.6);
    // The burst gives 10 and half a second at 20 per second gives 10 more, all still within their
    // lifetime.
    EXPECT_NEAR(system->ParticleCount(), 20, 1);
    EXPECT_FALSE(system->IsPlaying());
    Advance(1);
    EXPECT_EQ(system->ParticleCount(), 0);

    system->maxParticles = 4;
    system->Play();
    Step();
    system->Stop();
    // The burst of 10 is cut to the maximum, and stopping leaves the living particles alone.
    EXPECT_EQ(system->ParticleCount(), 4);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(VisualEffectTest, ATrailGrowsWithMovementAndFadesWithTime) {
    const auto trail = Make<TrailRenderer>();
    for (int frame = 1; frame <= 5; ++frame) {
        trail->GetTransform().SetPosition(RIGHT * static_cast<float>(frame));
        Step();
    }
    EXPECT_EQ(trail->PointCount(), 5);
    Advance(1);
    // Allows for one point that stays at the trail's present position.
    EXPECT_LE(trail->PointCount(), 1);
}

}  // namespace
}  // namespace engine

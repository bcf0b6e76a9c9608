// Times frames of a level's worth of physics: fixed colliders, walking characters and a pool of pickups.
//
//     physics_benchmark [pickups] [seconds that each lies before it is thrown again]

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/system/temporary_folder.h"

namespace {

using namespace engine;

constexpr int OBSTACLES = 500;
constexpr int WALKERS = 4;
constexpr int TIMED_STEPS = 3000;

// A point at height 0 in a square of 90 by 90 around the origin. Braces evaluate from left to
// right, so x is drawn before z and a given seed places things the same way.
Vec3 Somewhere() { return {Random().Range(-45.0f, 45.0f), 0, Random().Range(-45.0f, 45.0f)}; }

// The template is defined once under the name and then copied, each copy to a random place of its
// own.
std::vector<Ref<SceneObject>> Scatter(const std::string& name, int count, std::string_view json) {
    Content::Define(name, json);
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(Instantiate(Content::Load<SceneObject>(name), {.position = Somewhere()}));
    }
    return objects;
}

// Switched off and on before it is placed and pushed, so both act on the pickup once it is active
// again. The random part of the impulse is at most 3 against 8 upwards, so the upward part stays
// between 5 and 11.
void Throw(SceneObject& pickup) {
    pickup.SetActive(false);
    pickup.SetActive(true);
    pickup.GetTransform().SetPosition(Somewhere() + UP);
    pickup.GetComponent<Rigidbody>()->AddImpulse(Random().InsideUnitSphere() * 3.0f + UP * 8.0f);
}

}  // namespace

int main(int argc, char** argv) {
    const int pickupCount = argc > 1 ? std::stoi(argv[1]) : 300;
    // At least one step, since the loop below takes a remainder by this number and advances by it;
    // zero would break both. With a fixed step of 0.02 s, 3 seconds would be 150 steps.
    const int stepsToLie = std::max(RoundToInt((argc > 2 ? std::stod(argv[2]) : 3) / Time::FIXED_STEP), 1);

    const TemporaryFolder folder;
    Engine engine({folder.Path(), {Content::DefaultFolder()}, 1, WallTime()});
    // The ground lands at a random place too, up to 45 off the origin, but reaches 150 from its
    // centre, so it still lies under the whole square. Its top is at height 0.
    Scatter("ground", 1,
            R"({"layer": 8, "components": {"BoxCollider": {"center": [0, -1, 0], "size": [300, 2, 300]}}})");
    Scatter("rock", OBSTACLES, R"({"components": {"BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 1]}}})");
    // Without gravity, and with height and rotation frozen, the walkers move only in the plane.
    const auto walkers =
        Scatter("walker", WALKERS, R"({"layer": 7, "components": {"CapsuleCollider": {"center": [0, 1, 0]},
        "Rigidbody": {"useGravity": false, "freezePosition": "y", "freezeRotation": "xyz"}}})");
    const auto pickups = Scatter("pickup", pickupCount, R"({"layer": 9, "components": {"BoxCollider": {"size": 0.4},
        "Rigidbody": {}}})");

    std::vector<double> milliseconds;
    for (int step = 0; step < TIMED_STEPS; ++step) {
        const auto start = std::chrono::steady_clock::now();
        // Staggers the throws, so that each pickup is thrown once every stepsToLie steps: with 300
        // pickups and 150 steps, step 0 throws numbers 0 and 150, step 1 numbers 1 and 151.
        for (int i = step % stepsToLie; i < pickupCount; i += stepsToLie) Throw(*pickups[i]);
        for (const Ref<SceneObject>& pickup : pickups) pickup->GetComponent<Rigidbody>()->AddForce(-UP * 20.0f);
        for (const Ref<SceneObject>& walker : walkers) {
            // The step number is the angle, so the walkers share a heading that turns a little
            // further each step at an unchanged speed.
            walker->GetComponent<Rigidbody>()->SetVelocity(AngleAxis(static_cast<float>(step), UP) * FORWARD * 6.0f);
        }
        // The frame is as long as the fixed step, so that a frame's time can be reported as a
        // step's.
        engine.RunFrame(Time::FIXED_STEP);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
    }
    std::ranges::sort(milliseconds);
    fmt::print("{} pickups, {} obstacles: {:.3f} ms a step at the median, {:.3f} ms at the 99th percentile\n",
               pickupCount, OBSTACLES, milliseconds[TIMED_STEPS / 2], milliseconds[TIMED_STEPS * 99 / 100]);
}

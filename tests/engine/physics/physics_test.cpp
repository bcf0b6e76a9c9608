/*
 * Runs the physics engine through small scenes built from JSON and checks where bodies end up,
 * what their handlers hear and what casts return. Put spawns an object and hangs a Feeler on it;
 * the Feeler notes contact and trigger events as strings, and Take hands them over and empties the
 * list, so a check covers just what happened since the last one. PhysicsTest::SetUp defines the
 * settings before a scene is built, because the expected numbers rest on a gravity of 10 and on
 * layer 9 meeting layer 8 alone. Step counts frames, while Advance runs for a number of seconds.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/convex_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

/// Notes what it touches, and walks as characters do: by moving its transform in the fixed step.
class Feeler : public Component, public IContactHandler, public ITriggerHandler {
public:
    void OnContactBegin(const Collision& collision) override {
        // The event is noted before onBegin runs, because that callback may switch the object off.
        Note("begin", collision.collider);
        first = collision;
        onBegin();
    }
    void OnContactStay(const Collision&) override { ++stays; }
    void OnContactEnd(const Collision& collision) override { Note("end", collision.collider); }
    void OnTriggerEnter(const Ref<Collider>& other) override { Note("enter", other); }
    void OnTriggerStay(const Ref<Collider>&) override { ++stays; }
    void OnTriggerExit(const Ref<Collider>& other) override { Note("exit", other); }

    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    // In units per second. Zero leaves the thing where it is.
    Vec3 walk;
    // Added again in each fixed step, provided the object has a Rigidbody.
    Vec3 force;
    Callback<> onBegin;
    // Overwritten by each new contact, so after several it holds the latest. Tests read its points
    // and normals many steps after the event.
    Collision first;
    // Contact stays and trigger stays share this count, so a test that reads it should set up just
    // one of the two kinds.
    int stays = 0;

private:
    void FixedUpdate() override {
        // This runs for balls and ground too: with a zero walk the same position is written back,
        // and that must neither keep a resting body awake nor stop a thrown one.
        GetTransform().SetPosition(GetTransform().Position() + walk * Time::Delta());
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->AddForce(force);
    }
    void Note(const char* what, const Ref<Collider>& other) {
        // The collider is null once it has been destroyed, so "(gone)" lets a test tell a
        // destroyed partner from one that was merely switched off.
        _heard.push_back(fmt::format("{} {}", what, other ? other->Name() : "(gone)"));
    }

    std::vector<std::string> _heard;
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr const char* BALL = R"("Rigidbody": {}, "SphereCollider": {})";
    // With height and rotation frozen and gravity off, a walker moves in the x-z plane alone: a
    // wall can push it back but cannot tip or lift it.
    static constexpr const char* WALKER = R"("CapsuleCollider": {"center": [0, 1, 0]},
        "Rigidbody": {"useGravity": false, "freezePosition": "y", "freezeRotation": "xyz"})";

    void SetUp() override {
        EngineTest::SetUp();
        DefineSettings();
    }

    // Kept apart from SetUp because a test that calls Restart has to define the settings again.
    // Layer 9 lists 8 alone, so its objects pass through layer 0 and through each other.
    static void DefineSettings() {
        Content::Define(PhysicsSettings::PATH, R"({"type": "PhysicsSettings", "gravity": [0, -10, 0],
                                                   "layers": [{"layer": 9, "collidesWith": [8]}]})");
    }

    Ref<Feeler> Put(const char* name, const Vec3& position, std::string_view components, int layer = 0) {
        // The components text comes without its outer braces; the doubled braces in the format
        // string supply them.
        const Ref<SceneObject> object =
            Spawn(fmt::format(R"({{"layer": {}, "components": {{{}}}}})", layer, components), {.position = position});
        object->SetName(name);
        return object->AddComponent<Feeler>();
    }
    /// Its top is at 0.
    Ref<Feeler> Ground() { return Put("Ground", {0, -1, 0}, R"("BoxCollider": {"size": [100, 2, 100]})", 8); }
    /// Its near face is at x = 2.
    Ref<Feeler> Wall() { return Put("Wall", {3, 1, 0}, R"("BoxCollider": {"size": [2, 4, 20]})"); }

    // A frame of 0.02 seconds brings one fixed step, so 50 of these make a second and a walk of 5
    // moves a thing 0.1 per step.
    void FixedSteps(int count) { Step(count, 0.02); }
    static Vec3 At(const Ref<Feeler>& thing) { return thing->GetTransform().Position(); }
    // The thing must have a Rigidbody, since the result is dereferenced unchecked.
    static Rigidbody& BodyOf(const Ref<Feeler>& thing) { return *thing->GetComponent<Rigidbody>(); }
};

TEST_F(PhysicsTest, EveryFormFallsAndComesToRestOnTheGround) {
    Ground();
    // The rest height is that of the object's origin once its lowest point touches 0. A unit box
    // centred at y = 1 has its underside 0.5 above the origin, so the origin sinks to -0.5; the
    // convex form's lowest points lie at y = 2, so it rests at -2.
    const struct {
        const char* collider;
        float restHeight;
    } cases[] = {
        {R"("SphereCollider": {"radius": 0.2})", 0.2f},
        {R"("BoxCollider": {"center": [0, 1, 0]})", -0.5f},
        {R"("BoxCollider": {"center": [-1, 0, 0]}, "BoxCollider#2": {"center": [1, 0, 0]})", 0.5f},
        {R"("ConvexCollider": {"points": [[-1, 2, -1], [1, 2, -1], [0, 2, 1], [0, 3, 0]]})", -2},
    };
    for (const auto& [collider, restHeight] : cases) {
        const Ref<Feeler> thing =
            Put("Thing", {0, restHeight + 0.5f, 0}, fmt::format(R"("Rigidbody": {{}}, {})", collider));
        Advance(3);
        EXPECT_NEAR(At(thing).y, restHeight, 0.03) << collider;
        // The normal in a thing's own collision points from the other collider towards it, hence
        // straight up from the ground.
        EXPECT_NEAR(thing->first.Points().front().normal.y, 1, 0.01) << collider;
        // The next case falls on the same spot, so this thing has to be out of the way.
        Destroy(thing->GetSceneObject());
    }
}

TEST_F(PhysicsTest, ForcesAndImpulsesActByMassAndWithinTheConstraints) {
    const Ref<Feeler> puck = Put("Puck", {}, R"("BoxCollider": {},
        "Rigidbody": {"mass": 2, "useGravity": false, "freezePosition": "z", "freezeRotation": "xy"})");
    Rigidbody& body = BodyOf(puck);
    // Mass 2 turns the impulse into a velocity of (0, 2, 2), and the frozen z leaves (0, 2, 0).
    // The torque impulse is (0.5, 0, 0) x (0, 4, 4) = (0, -2, 2); a unit cube of mass 2 has an
    // inertia of 1/3, so it spins at 6 about z, while the part about y is frozen.
    body.AddImpulseAt({0, 4, 4}, {0.5f, 0, 0});
    EXPECT_EQ(body.Velocity(), Vec3(0, 2, 0));
    puck->force = {6, 0, 6};
    // One second under a force of 6 on mass 2 adds 3 along x; along z the same force is held back.
    // The spin meanwhile fades by a damping of 0.05 per second.
    FixedSteps(50);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(3, 2, 0), 1e-3));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(0, 0, 6 * std::exp(-0.05f)), 0.01));
    EXPECT_EQ(At(puck).z, 0);

    body.SetKinematic(true);
    // A kinematic body ignores the impulse as well as the force that the Feeler still adds in each
    // step, and its earlier velocity is dropped.
    body.AddImpulse({9, 9, 9});
    const Vec3 held = At(puck);
    FixedSteps(5);
    EXPECT_EQ(At(puck), held);
    EXPECT_EQ(body.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyBetweenStepsButJumpWhenPlaced) {
    const Ref<Feeler> thrown = Put("Thrown", {0, 0, 5}, WALKER);
    const Ref<Feeler> walker = Put("Walker", {}, WALKER);
    BodyOf(thrown).SetVelocity({6, 0, 0});
    walker->walk = {6, 0, 0};
    // A short lead-in, so that both are in steady motion before they are measured.
    Step(4);
    for (int frame = 0; frame < 12; ++frame) {
        const Vec2 before{At(thrown).x, At(walker).x};
        walker->GetTransform().SetLocalScale(Vec3(1 + 0.01f * static_cast<float>(frame)));  // no move, just a bump
        Step();
        // At 6 units per second a frame of 1/60 second covers 0.1, but a fixed step covers 0.12.
        // Showing raw step positions would give gains of 0 or 0.12, so an even 0.1 proves that the
        // drawn position is blended between steps, for a body moved by velocity and for one moved
        // by its transform.
        EXPECT_THAT(Vec2(At(thrown).x, At(walker).x) - before, IsNear(Vec2(0.1f), 1e-4));
    }

    thrown->GetTransform().SetPosition({50, 0, 5});
    Step();
    // A blend from the old place would show a point far short of 50. The tolerance leaves room for
    // one fixed step of flight.
    EXPECT_NEAR(At(thrown).x, 50, 0.12);
}

TEST_F(PhysicsTest, AWalkerIsHeldByAWallAndSlidesAlongItInOneContact) {
    const Ref<Feeler> wall = Wall();
    const Ref<Feeler> walker = Put("Walker", {}, WALKER);
    walker->walk = {8, 0, 2};
    FixedSteps(100);
    // The wall's face at x = 2 less the capsule's radius of 0.5 gives 1.5. Two seconds at 2 per
    // second give z = 4, so the wall takes nothing from the sliding part of the walk.
    EXPECT_THAT(At(walker), IsNear(Vec3(1.5f, 0, 4), 0.06));
    EXPECT_THAT(BodyOf(walker).Velocity(), IsNear(Vec3(0), 1e-3));
    EXPECT_THAT(walker->Take(), ElementsAre("begin Wall"));
    // The walker needs roughly 10 of the 100 steps to reach the wall. A contact that flickered
    // while sliding would also add events to the list checked above.
    EXPECT_GT(walker->stays, 85);
    EXPECT_NEAR(walker->first.Points().front().point.x, 2, 0.1);
    // Each side gets the normal that points towards itself, so the two are opposite.
    EXPECT_THAT(walker->first.Points().front().normal, IsNear(-RIGHT, 1e-3));
    EXPECT_THAT(wall->first.Points().front().normal, IsNear(RIGHT, 1e-3));

    walker->walk = {-8, 0, 0};
    FixedSteps(2);
    EXPECT_THAT(walker->Take(), ElementsAre("end Wall"));
    EXPECT_THAT(wall->Take(), ElementsAre("begin Walker", "end Walker"));
}

TEST_F(PhysicsTest, AContactEndsWhenItsPartnerChangesOrIsDestroyed) {
    // Each change is made while the walker is pressing on the wall, and the list is what the
    // walker must hear afterwards. Stretching the wall in height leaves them touching, so nothing
    // is heard; switching it off and on within one frame still counts as an end and a new begin.
    const struct {
        void (*change)(Collider& wall);
        std::vector<std::string> heard;
    } cases[] = {
        {[](Collider& wall) { wall.SetEnabled(false); }, {"end Wall"}},
        {[](Collider& wall) { wall.SetTrigger(true); }, {"end Wall", "enter Wall"}},
        {[](Collider& wall) { wall.GetSceneObject().SetLayer(9); }, {"end Wall"}},
        {[](Collider& wall) {
             wall.GetTransform().SetPosition({30, 1, 0});
         },
         {"end Wall"}},
        {[](Collider& wall) {
             wall.GetTransform().SetLocalScale({1, 1.2f, 1});
         },
         {}},
        {[](Collider& wall) { Destroy(wall.GetSceneObject()); }, {"end (gone)"}},
        {[](Collider& wall) { Destroy(wall); }, {"end (gone)"}},
        {[](Collider& wall) { wall.GetSceneObject().SetActive(false); }, {"end Wall"}},
        {[](Collider& wall) {
             wall.GetSceneObject().SetActive(false);
             wall.GetSceneObject().SetActive(true);
         },
         {"end Wall", "begin Wall"}},
    };
    for (const auto& [change, heard] : cases) {
        const Ref<SceneObject> wall = Wall()->GetSceneObject();
        // The capsule starts 0.1 short of the wall and gains 0.02 per step, so it arrives after
        // about 5 of the 20 steps.
        const Ref<Feeler> walker = Put("Walker", {1.4f, 0, 0}, WALKER);
        walker->walk = RIGHT;
        FixedSteps(20);
        ASSERT_THAT(walker->Take(), ElementsAre("begin Wall"));

        change(*wall->GetComponent<Collider>());
        FixedSteps(5);
        // The walker goes on pressing during these steps, so a contact that wrongly survived or
        // came back would show here.
        EXPECT_EQ(walker->Take(), heard);
        Destroy(wall);
        Destroy(walker->GetSceneObject());
        // One step passes before the next case puts a new pair in the same place.
        FixedSteps(1);
    }
}

TEST_F(PhysicsTest, AHandlerMaySwitchItsOwnBodyOffAndAPooledBodyStartsAfresh) {
    const Ref<Feeler> ground = Ground();
    const Ref<Feeler> pickup = Put("Pickup", {}, BALL);
    // Switches the pickup off from inside its own contact event, while the physics is still
    // reporting.
    pickup->onBegin = {pickup, [](Feeler& self) { self.GetSceneObject().SetActive(false); }};
    for (const float x : {-20.0f, 20.0f}) {
        pickup->GetSceneObject().SetActive(true);
        // On the second round the body comes back from its earlier fall, and none of that speed
        // may remain.
        EXPECT_EQ(BodyOf(pickup).Velocity(), Vec3(0));
        pickup->GetTransform().SetPosition({x, 1, 0});
        BodyOf(pickup).AddImpulse({0, 5, 1});
        Step(2);
        // The two rounds are 40 units apart, so a position blended from the previous use would
        // show at once.
        EXPECT_NEAR(At(pickup).x, x, 1e-4);
        Advance(2);
        // The ground must hear the end as well, although the pickup left by being switched off and
        // not by moving away.
        EXPECT_THAT(ground->Take(), ElementsAre("begin Pickup", "end Pickup"));
    }
}

TEST_F(PhysicsTest, ABodyUnderASteadyForceSleepsUntilItsSupportGoes) {
    const Ref<Feeler> ground = Ground();
    const Ref<Feeler> ball = Put("Ball", {0, 0.5f, 0}, BALL);
    ball->force = {0, -20, 0};
    Advance(3);
    ball->stays = 0;
    Advance(1);
    // Stay events cease once the body sleeps, so a full second without one proves that the steady
    // push does not keep it awake.
    EXPECT_EQ(ball->stays, 0);
    EXPECT_THAT(ball->Take(), ElementsAre("begin Ground"));

    BodyOf(ball).AddImpulse({0, 8, 0});
    Advance(4);
    EXPECT_THAT(ball->Take(), ElementsAre("end Ground", "begin Ground"));

    // A sleeping ball has to wake when its support vanishes, though nothing touches it.
    Destroy(ground->GetSceneObject());
    Advance(1);
    // Gravity alone would bring the ball to about -4.6 in a second, so passing -5 also shows that
    // the steady force acts again after the sleep.
    EXPECT_LT(At(ball).y, -5);
}

TEST_F(PhysicsTest, LayersDecideWhatMeets) {
    Ground();
    Put("Table", {0, 2, 0}, R"("BoxCollider": {"size": [10, 1, 10]})");
    const Ref<Feeler> ball = Put("Ball", {0, 4, 0}, BALL);
    // Starts in the same place as the ball; they do not push each other apart because layers 0 and
    // 9 do not meet.
    const Ref<Feeler> debris = Put("Debris", {0, 4, 0}, BALL, 9);
    Advance(4);
    // The table's top is at 2.5 and the ball's radius is 0.5. The debris falls through the table
    // to the ground.
    EXPECT_THAT(At(ball), IsNear(Vec3(0, 3, 0), 0.03));
    EXPECT_THAT(At(debris), IsNear(Vec3(0, 0.5f, 0), 0.03));

    // The ball is at rest on the table when its layer changes, so the change must end that
    // support. It then settles in the same spot as the debris.
    ball->GetSceneObject().SetLayer(9);
    Advance(2);
    EXPECT_THAT(At(ball), IsNear(Vec3(0, 0.5f, 0), 0.03));
}

TEST_F(PhysicsTest, ATriggerReportsBodiesOfBothKindsAndHoldsNone) {
    const Ref<Feeler> gate = Put("Gate", {3, 1, 0}, R"("BoxCollider": {"isTrigger": true, "size": 2})");
    // Stands inside the gate without a body. It must not be reported, and it lies far enough aside
    // for the walkers to miss it.
    Put("Post", {3, 1, 0.9f}, R"("SphereCollider": {"radius": 0.1})");
    for (const char* components : {WALKER, R"("Rigidbody": {"isKinematic": true}, "SphereCollider": {})"}) {
        const Ref<Feeler> walker = Put("Walker", {0, 0.2f, 0}, components);
        walker->walk = {5, 0, 0};
        FixedSteps(60);
        EXPECT_NEAR(At(walker).x, 6, 0.11);
        EXPECT_THAT(walker->Take(), ElementsAre("enter Gate", "exit Gate"));
        EXPECT_THAT(gate->Take(), ElementsAre("enter Walker", "exit Walker"));
        // The gate spans x = 2 to 4, and a radius of 0.5 widens that to 3 units of walk. At 0.1
        // per step this makes 30 steps, the first of which is the enter event.
        EXPECT_NEAR(walker->stays, 29, 2);
    }
}

TEST_F(PhysicsTest, CollidersBelowABodyAreItsFormAndReportToIt) {
    Ground();
    const Ref<SceneObject> cart = Spawn(R"({"position": [0, 3, 0], "scale": 2,
        "components": {"Rigidbody": {"freezeRotation": "xyz"}, "BoxCollider": {}},
        "children": {"Wheel": {"position": [0, -1, 0], "components": {"SphereCollider": {"radius": 0.25}}}}})");
    const Ref<Feeler> feeler = cart->AddComponent<Feeler>();
    Advance(2);
    // The cart's scale of 2 puts the wheel 2 below the origin with a radius of 0.5, so the cart
    // stands at 2.5. Without the wheel it stands on its box, whose half height is 1.
    EXPECT_NEAR(At(feeler).y, 2.5f, 0.03);
    EXPECT_EQ(feeler->first.ownCollider->Name(), "Wheel");

    Destroy(cart->GetTransform().Child(0).GetSceneObject());
    Advance(2);
    EXPECT_NEAR(At(feeler).y, 1, 0.03);
}

TEST_F(PhysicsTest, CastsSeeTheSolidCollidersAsTheyStandNow) {
    Ground();
    const Ref<Feeler> far = Put("Far", {9, 0, 0}, BALL, 7);
    Wall();
    Put("Ghost", {1, 0, 0}, R"("BoxCollider": {"isTrigger": true})");
    // The rays run along y = 0, which is the ground's top, so the ground is masked out.
    const LayerMask notGround = ~LayerMask::Of(8);
    // The direction is not of unit length on purpose: distances must still be in world units,
    // which is why a reach of 1.9 misses the wall at 2.
    const Ray east{{}, {3, 0, 0}};

    const std::optional<RaycastHit> hit = Physics::Raycast(east, INFINITE, notGround);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Wall");
    EXPECT_THAT(hit->point, IsNear(Vec3(2, 0, 0), 0.01));
    EXPECT_THAT(hit->normal, IsNear(-RIGHT, 1e-3));
    EXPECT_FALSE(Physics::Raycast(east, 1.9f, notGround));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{}, {}}, 10));
    // Starts inside the wall, which a ray does not report, and so finds the ball behind it.
    EXPECT_EQ(Physics::Raycast({{3, 0, 0}, RIGHT}, 10, notGround)->collider->Name(), "Far");

    std::array<RaycastHit, 3> hits;
    // Hits come nearest first. The sphere's centre travels 2 - 0.5 = 1.5 to the wall, and 9 - 0.5
    // - 0.5 = 8 to the ball.
    ASSERT_EQ(Physics::SphereCast(east, 0.5f, 20, hits, notGround), 2);
    EXPECT_NEAR(hits[0].distance, 1.5f, 0.01);
    EXPECT_NEAR(hits[1].distance, 8, 0.01);
    // Here the sphere already overlaps the wall, which a sphere cast reports at distance 0 when it
    // moves inwards and leaves out when it moves away. The span of one caps the count although the
    // ball also lies ahead.
    ASSERT_EQ(Physics::SphereCast({{1.8f, 0, 0}, RIGHT}, 0.5f, 20, std::span(hits).first(1), notGround), 1);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_THAT(hits[0].normal, IsNear(-RIGHT, 1e-3));
    EXPECT_EQ(Physics::SphereCast({{1.8f, 0, 0}, -RIGHT}, 0.5f, 20, hits, notGround), 0);

    // No step runs between the move and the cast, so the query has to pick up the new transform by
    // itself.
    far->GetTransform().SetPosition({-4, 0, 0});
    EXPECT_NEAR(Physics::Raycast({{}, -RIGHT}, 10, LayerMask::Of(7)).value().distance, 3.5f, 0.01);
}

// Square into a face a sliding sphere stops, unless it stands past the face's end by more than a quarter of its
// radius, and then it goes round that end; at a slant it turns along the face whole, and further off keeps only the
// part of its way that leads along it.
TEST_F(PhysicsTest, ASlidingSphereStopsSquareInAFaceTurnsAlongItAtASlantAndGoesRoundItsNearEnd) {
    // The near face is at x = 2, from z = -2 to z = 2.
    Put("Block", {3, 0, 0}, R"("BoxCollider": {"size": [2, 2, 4]})");
    const SlideRule rule{.headOn = 8, .turnWhole = 40};
    // A way of length 0.5 in the x-z plane: 0 degrees heads straight at the face, and 90 degrees
    // runs along it towards +z.
    const auto way = [](float degrees) {
        return (RIGHT * std::cos(glm::radians(degrees)) + FORWARD * std::sin(glm::radians(degrees))) * 0.5f;
    };
    // The sphere of radius 0.5 starts 0.2 short of the face. Angles up to 8 count as square on; 30
    // lies below turnWhole and keeps the full length; 60 lies above it and keeps sin 60, about
    // 0.87; 180 leads away from the face and is untouched.
    const struct {
        Vec3 from;
        float degrees;
        Vec3 heading;
        float kept;
    } cases[] = {
        {{1.3f, 0, 0}, 0, {}, 0},
        {{1.3f, 0, 0}, 5, {}, 0},
        {{1.3f, 0, 1.6f}, 0, {}, 0},  // past the end by a fifth of its radius
        {{1.3f, 0, 1.8f}, 0, FORWARD, 1},
        {{1.3f, 0, -1.8f}, 0, -FORWARD, 1},
        {{1.3f, 0, 2.05f}, 0, FORWARD, 1},  // its middle past the end, on the edge
        {{1.3f, 0, 0}, 30, FORWARD, 1},
        {{1.3f, 0, 0}, -30, -FORWARD, 1},
        {{1.3f, 0, 0}, 60, FORWARD, std::sin(glm::radians(60.0f))},
        {{1.3f, 0, 0}, 180, -RIGHT, 1},
    };
    for (const auto& [from, degrees, heading, kept] : cases) {
        const Slide slide = Physics::SphereSlide(from, 0.5f, way(degrees), rule, ~LayerMask::Of(8));
        // A stopped slide has a zero heading, so the bound of -1 lets this pass and the exact
        // check below decides.
        EXPECT_GT(Dot(slide.heading, heading), kept > 0 ? 0.98f : -1) << from.z << " " << degrees;
        if (kept == 0) {
            EXPECT_EQ(slide.heading, Vec3()) << from.z << " " << degrees;
        }
        EXPECT_NEAR(slide.kept, kept, 1e-3) << from.z << " " << degrees;
        EXPECT_THAT(slide.stoppedBy, IsNear(kept == 0 ? -RIGHT : Vec3(), 1e-4)) << from.z << " " << degrees;
        const Bounds block{{3, 0, 0}, {2, 2, 4}};
        // Wherever the slide ends, the sphere must not cut into the block, even while rounding its
        // edge.
        EXPECT_GE(Distance(block.ClosestPoint(slide.position), slide.position), 0.5f) << from.z << " " << degrees;
        EXPECT_EQ(slide.position.y, 0) << from.z << " " << degrees;
        if (kept > 0) {
            EXPECT_GT(Distance(slide.position, from), 0.3f) << from.z << " " << degrees;
        }
    }

    // With the way round the end closed, a sphere near it stops.
    Put("Beside", {1.5f, 0, 3.2f}, R"("BoxCollider": {"size": [1, 2, 1]})");
    const Slide shut = Physics::SphereSlide({1.3f, 0, 1.8f}, 0.5f, way(0), rule, ~LayerMask::Of(8));
    EXPECT_EQ(shut.heading, Vec3());
    EXPECT_THAT(shut.stoppedBy, IsNear(-RIGHT, 1e-4));
}

TEST_F(PhysicsTest, WorldBoundsFollowTheTransform) {
    // Turning by 90 degrees about z sends local x to world y. The box's centre (1, 0, 0) is
    // doubled and turned to (0, 2, 0), giving (10, 2, 0), and its doubled size (2, 4, 6) swaps x
    // and y. The object is inactive, so the bounds cannot depend on a running simulation.
    const struct {
        const char* collider;
        Bounds expected;
    } cases[] = {
        {R"("BoxCollider": {"center": [1, 0, 0], "size": [1, 2, 3]})", {{10, 2, 0}, {4, 2, 6}}},
        {R"("SphereCollider": {"radius": 1})", {{10, 0, 0}, {4, 4, 4}}},
        {R"("CapsuleCollider": {"height": 3})", {{10, 0, 0}, {6, 2, 2}}},
        {R"("ConvexCollider": {"points": [[0, 0, 0], [1, 0, 0], [0, 0, 2]]})", {{10, 1, 2}, {0, 2, 4}}},
    };
    for (const auto& [collider, expected] : cases) {
        const Bounds bounds = Spawn<Collider>(fmt::format(R"({{"active": false, "position": [10, 0, 0], "scale": 2,
            "rotation": [0, 0, 90], "components": {{{}}}}})",
                                                          collider))
                                  ->WorldBounds();
        EXPECT_THAT(bounds.center, IsNear(expected.center, 1e-4)) << collider;
        EXPECT_THAT(bounds.size, IsNear(expected.size, 1e-4)) << collider;
    }
}

TEST_F(PhysicsTest, APileFallsTheSameWayInEveryRun) {
    // Frees small blocks in another order each time, so that every run gets other addresses.
    std::vector<std::vector<char>> clutter(4000);
    // Lives outside fall and is never reseeded, so the heap differs from run to run, while the
    // generator inside fall starts from 7 each time and repeats the same scene.
    RandomGenerator scrambler(1);
    const auto scrambleHeap = [&] {
        for (int i = 0; i < 200; ++i) clutter[scrambler.Range(0, 4000)] = std::vector<char>(scrambler.Range(1, 128));
    };
    const auto fall = [&] {
        Restart();
        DefineSettings();
        Ground();
        RandomGenerator random(7);
        std::vector<Ref<Feeler>> pile;
        for (int i = 0; i < 60; ++i) {
            const char* form = i % 2 ? BALL : R"("Rigidbody": {}, "BoxCollider": {})";
            pile.push_back(Put("Piece", random.InsideUnitSphere() * 3.0f + UP * 5.0f, form));
        }
        for (int step = 0; step < 200; ++step) {
            SceneObject& piece = pile[random.Range(0, 60)]->GetSceneObject();
            // Pieces leave and rejoin the simulation throughout, so the result must not hang on
            // the order in which memory or slots are reused.
            piece.SetActive(!piece.IsActiveSelf());
            scrambleHeap();
            FixedSteps(1);
        }
        std::vector<Vec3> positions;
        for (const Ref<Feeler>& piece : pile) positions.push_back(At(piece));
        return positions;
    };
    const std::vector<Vec3> first = fall();
    // Compared exactly, without a tolerance: a single bit of difference in one contact would grow
    // over 200 steps.
    EXPECT_EQ(fall(), first);
    EXPECT_EQ(fall(), first);
}

}  // namespace
}  // namespace engine

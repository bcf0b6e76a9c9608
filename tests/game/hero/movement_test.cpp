/*
 * Tests how a character moves: first a bare CharacterMover driven by hand, then the whole hero
 * driven by stick events. The bare mover shows the rules for one push or one step, such as
 * stopping, sliding and braking, with exact numbers. The hero tests run many frames and check
 * bounds on place and speed in each. The last ones follow what hangs on the hero's movement and
 * life: the registry of characters, the camera and the range disc.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/render/virtual_camera.h"
#include "game/army/army_controller.h"
#include "game/cameras/camera_manager.h"
#include "game/hero/character_entity.h"
#include "game/hero/character_mover.h"
#include "game/hero/player_range_controller.h"
#include "game/hero/range_controller.h"
#include "game/units/unit_controller.h"
#include "game/units/unit_data.h"
#include "tests/game/hero/hero_test.h"

namespace game {
namespace {

// 0 degrees is FORWARD, 90 is RIGHT, and negative angles turn to the left.
Vec3 Heading(float degrees) { return AngleAxis(degrees, UP) * FORWARD; }

class MovementTest : public HeroTest {
protected:
    /// A mover with the default tuning, which steps only when told.
    Ref<CharacterMover> PutMover(std::string_view tuning = "") {
        // `tuning` lands inside characterData as raw JSON members. Only layer 0 counts as an
        // obstacle, which is where PutBlock's boxes are, and "@Body" makes the child turn instead
        // of the root.
        return Spawn<CharacterMover>(fmt::format(R"({{"layer": 7, "children": {{"Body": {{}}}}, "components": {{
            "Entity": {{}}, "CharacterEntity": {{}}, "ColliderForwarder": {{}},
            "Rigidbody": {{"useGravity": false, "freezePosition": "y", "freezeRotation": "xyz"}},
            "CapsuleCollider": {{"center": [0, 1, 0]}},
            "CharacterMover": {{"_updateMethod": "MANUAL", "_obstacleLayer": [0], "rotateTransform": "@Body",
                                "characterData": {{{}}}}}}}}})",
                                                 tuning));
    }

    // Clears the old velocity first, so the answer comes from this push alone. Nothing ticks here,
    // so the mover stays where it is and several angles can be tried from one spot.
    static Vec3 VelocityAfterPush(CharacterMover& mover, float degrees) {
        mover.SetDirection({});
        mover.Move(Heading(degrees));
        return mover.Direction();
    }
};

TEST_F(MovementTest, AStepTravelsThenBrakesThenCaps) {
    const auto mover = PutMover();
    // A push of 0.01 already gives a speed of 1. Half a second at that speed travels 0.5, and only
    // then does the brake take it to 0.9; braking first would have left the mover short of 0.5.
    mover->Move({0.01f, 0, 0});
    mover->Tick(0.5f);
    EXPECT_THAT(mover->GetTransform().Position(), IsNear(Vec3(0.5f, 0, 0), 1e-5f));
    EXPECT_THAT(mover->Direction(), IsNear(Vec3(0.9f, 0, 0), 1e-5f));
    EXPECT_THAT(mover->RotateTransform()->Forward(), IsNear(RIGHT, 1e-5f));

    mover->SetDirection({0, 0, -0.09f});
    // A tick of zero length travels nowhere but still turns, brakes and caps.
    mover->Tick(0);
    EXPECT_THAT(mover->RotateTransform()->Forward(), IsNear(RIGHT, 1e-5f)) << "too slow to turn";

    mover->SetDirection({0, 0, 20});
    mover->Tick(0);
    EXPECT_FLOAT_EQ(mover->currentSpeedCoef(), 1);
}

TEST_F(MovementTest, APushIsStoppedTurnedOrLeftByItsAngleToTheWall) {
    const auto mover = PutMover();
    // The block is 2 deep around z = 1.5, so its near face is at z = 0.5, right in front of the
    // mover.
    const auto wall = PutBlock({0, 0, 1.5f}, 20, 2);
    Step(3);
    // At 3 degrees from head-on the push is stopped. At 45 it is turned along the wall with its
    // full length of 1, not the 0.71 that a projection would leave. At 120 it leads away and stays
    // as it is.
    const std::pair<float, Vec3> cases[] = {{3, {}}, {45, RIGHT}, {-45, -RIGHT}, {120, Heading(120)}};
    for (const auto& [degrees, velocity] : cases) {
        EXPECT_THAT(VelocityAfterPush(*mover, degrees), IsNear(velocity, 1e-5f)) << degrees;
    }

    // A second face at x = 0.5 closes the corner: 45 degrees leads into both walls, -45 only into
    // the first, and 225 away from both.
    const auto side = PutBlock({1.5f, 0, 0}, 2, 20);
    Step(3);
    EXPECT_EQ(VelocityAfterPush(*mover, 45), Vec3()) << "cornered";
    EXPECT_THAT(VelocityAfterPush(*mover, -45), IsNear(-RIGHT, 1e-5f)) << "out of the corner along the wall";
    EXPECT_THAT(VelocityAfterPush(*mover, 225), IsNear(Heading(225), 1e-5f));

    // Two ways to stop being an obstacle: one block is destroyed, the other moves to a layer that
    // isn't in the mover's list.
    Destroy(wall);
    side->SetLayer(8);
    Step();
    EXPECT_THAT(VelocityAfterPush(*mover, 45), IsNear(Heading(45), 1e-5f)) << "neither is an obstacle any more";
}

TEST_F(MovementTest, OneThatSlidesInTheDeadZoneKeepsToItsFirstSide) {
    const auto mover = PutMover(R"("actionOnDeadZone": "MOVE")");
    PutBlock({0, 0, 1.5f}, 20, 2);
    Step(3);
    // With the default tuning this push at 3 degrees would stop. Here it slides to the right, and
    // that side is kept even at -45 degrees, which would otherwise go left. Clearing the velocity
    // between pushes doesn't clear the side.
    EXPECT_GT(VelocityAfterPush(*mover, 3).x, 0);
    Step(3);
    EXPECT_GT(VelocityAfterPush(*mover, -3).x, 0);
    EXPECT_GT(VelocityAfterPush(*mover, -45).x, 0);
}

TEST_F(MovementTest, TheHeroStartsAndStopsCrisplyAndGlidesEvenly) {
    const auto hero = Put("hero/blue");
    Step(2);
    // A light push still has to reach the full 7 units a second, and within 0.2 s.
    Steer(RIGHT * 0.3f);
    Advance(0.2);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = PositionOf(hero);
        Step();
        ASSERT_NEAR((PositionOf(hero).x - before.x) / FRAME, 7, 0.1) << frame;
    }

    const Vec3 released = PositionOf(hero);
    LetGo();
    Advance(1);
    // Half a unit is what he covers in about 0.07 s at full speed.
    EXPECT_LT(Distance(PositionOf(hero), released), 0.5f);
}

TEST_F(MovementTest, TheHeroSlidesAlongAWallWithoutSinkingInOrTrembling) {
    PutBlock({0, 0, 3}, 100, 2);
    for (const float degrees : {15.0f, 30.0f, 45.0f, 70.0f, -20.0f}) {
        const auto hero = Put("hero/blue");
        Step(2);
        Steer(Heading(degrees));
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = PositionOf(hero);
            Step();
            // The wall's face is at z = 2, so a body of radius 0.5 touches it at 1.5; the rest is
            // tolerance. The next check catches trembling, as the hero may hardly ever move back
            // from the wall between two frames.
            ASSERT_LE(PositionOf(hero).z, 1.502f) << degrees;
            ASSERT_GE(PositionOf(hero).z, before.z - 0.002f) << degrees;
            // The first frames are for reaching the wall. After that 4.5 is asked even at 15
            // degrees, where the sideways part of a speed of 7 would be only about 1.8. The sign
            // lets the push to the left count as forwards too.
            if (frame > 60) {
                ASSERT_GT((PositionOf(hero).x - before.x) * Sign(degrees) / FRAME, 4.5) << degrees;
            }
        }
        Destroy(hero);
        Step();
    }
}

TEST_F(MovementTest, TheHeroNeverEntersOrSticksInAnythingUnderARestlessThumb) {
    // Four walls with their inner faces at 5 around the origin, and two blocks inside. The height
    // of 9 is used only by ClosestPoint: it keeps the hero's own height within the bounds, so the
    // distance measured is purely sideways.
    const Bounds solids[] = {{{0, 0, 6}, {14, 9, 2}},  {{0, 0, -6}, {14, 9, 2}},     {{6, 0, 0}, {2, 9, 14}},
                             {{-6, 0, 0}, {2, 9, 14}}, {{2, 0, 2}, {1.2f, 9, 1.2f}}, {{-2, 0, -1}, {1.2f, 9, 3}}};
    for (const Bounds& solid : solids) PutBlock(solid.center, solid.size.x, solid.size.z);
    const auto hero = Put("hero/blue");
    const auto mover = hero->GetComponent<CharacterMover>();

    for (int gesture = 0; gesture < 150; ++gesture) {
        const Vec3 push = Heading(Random().Range(0.0f, 360.0f));
        const Vec3 start = PositionOf(hero);
        // Asked before he moves: if the sweep reaches the full 1.5, nothing is in the way and he
        // has no excuse to stay. When it falls short, standing still may be right, so only the
        // distance to the solids is checked.
        const bool open = Approximately(mover->Travel(start, push * 1.5f), start + push * 1.5f);
        Steer(push);
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            for (const Bounds& solid : solids) {
                ASSERT_GT(Distance(solid.ClosestPoint(PositionOf(hero)), PositionOf(hero)), 0.46f) << gesture;
            }
        }
        if (open) {
            ASSERT_GT(Distance(PositionOf(hero), start), 0.5f) << gesture;
        }
    }
}

TEST_F(MovementTest, AStepThatGrazesACornerOnItsWayOffIsNotStoppedThere) {
    // Where a hero once stood for a minute beside his tower, with the way to his market open before him.
    PutBlock({}, 3.6f, 3.6f);
    const auto mover = PutMover();
    // Travel starts from the point it is given, so the mover itself can wait well away from the
    // block.
    mover->GetTransform().SetPosition({10, 0, 10});
    Step(2);
    // The block's corners are 1.8 from its middle on both axes. Each start is about 0.49 from the
    // nearest corner, just inside a radius of 0.5, and each heading runs almost at right angles to
    // the line from that corner. The four are mirror images of one another.
    const std::pair<Vec3, float> cases[] = {{{-2.2708f, 0, -1.9387f}, 158},
                                            {{-1.9387f, 0, -2.2708f}, 292},
                                            {{2.2708f, 0, 1.9387f}, 338},
                                            {{-2.2708f, 0, 1.9387f}, 22}};
    for (const auto& [start, degrees] : cases) {
        const Vec3 way = Heading(degrees) * 0.14f;
        EXPECT_THAT(mover->Travel(start, way), IsNear(start + way, 0.005f)) << degrees;
    }
    // The face is at x = -1.8, so a body of radius 0.5 stops at -2.3, after 0.1 of the step.
    EXPECT_NEAR(mover->Travel({-2.4f, 0, 0}, RIGHT).x, -2.3f, 0.01f) << "a step into a face still stops at it";
}

TEST_F(MovementTest, TheHeroWalksOutOfATreeThatGrewBackAroundIt) {
    // The trunk reaches 0.6 to each side of its middle. At 0 and 0.3 it covers the hero's own
    // middle; at -0.7 it ends at x = -0.1 and overlaps only his side.
    for (const float offset : {0.0f, 0.3f, -0.7f}) {
        const auto hero = Put("hero/blue");
        Step(2);
        const auto trunk = PutBlock({offset, 0, 0}, 1.2f, 1.2f);
        Advance(0.5);
        Steer(Heading(20));
        Advance(1.5);
        EXPECT_GT(Length(PositionOf(hero)), 3) << offset;
        Destroy(hero);
        Destroy(trunk);
        Step();
    }
}

TEST_F(MovementTest, TheHeroObeysOnlyWhileItLivesAndTheMatchIsOn) {
    SetMatchState(InGameState::StateEnum::INTRO);
    const auto hero = Put("hero/blue");
    // Raised once and not repeated, so the hero has to remember the held direction until the match
    // starts. It is still held when he dies, which is what the last check needs.
    Steer(RIGHT);
    Advance(0.3);
    EXPECT_EQ(PositionOf(hero), Vec3());

    SetMatchState(InGameState::StateEnum::PLAYING);
    Advance(0.3);
    EXPECT_GT(PositionOf(hero).x, 1) << "the thumb was already down";

    Kill(hero);
    Step(3);
    const Vec3 fallen = PositionOf(hero);
    Advance(0.3);
    EXPECT_EQ(PositionOf(hero), fallen);
}

TEST_F(MovementTest, ADestroyedCharacterLeavesTheRegistryAtOnce) {
    const auto first = PutMover();
    const auto second = PutMover();
    const auto registry = Content::Injected<CharacterEntityRuntimeDataRuntimeSet>();
    // Entries stand in the order of spawning, so index 0 belongs to the first mover. Once that is
    // destroyed, its data goes too, and the other's id moves down to 0.
    const auto gone = registry->GetAt(0);
    const auto kept = registry->GetAt(1);
    Step();
    Destroy(Ref(first->GetSceneObject()));
    Step();

    EXPECT_FALSE(gone);
    EXPECT_EQ(kept->id, 0);
    // Room for two, so a leftover entry would show in the count. The area runs from -5 to 5 on
    // both axes, around the origin where both movers were put.
    std::array<Ref<CharacterEntityRuntimeData>, 2> found;
    ASSERT_EQ(registry->QuadtreeSystem()->GetItemsInArea({-5, -5, 10, 10}, found), 1);
    EXPECT_EQ(found[0]->characterEntity, second->GetComponent<CharacterEntity>());
}

TEST_F(MovementTest, ThePlayerTakesTheCameraAtTheSwitchAndOnRespawning) {
    int switches = 0;
    Content::Injected<CameraSwitchEvent>()->AddEventListener([&](Ref<VirtualCamera>) { ++switches; });
    SetMatchState(InGameState::StateEnum::INTRO);
    const auto hero = Put("hero/blue");
    Step(2);
    EXPECT_EQ(switches, 0);
    SetMatchState(InGameState::StateEnum::CAM_INTRO_SWITCH);
    SetMatchState(InGameState::StateEnum::PLAYING);
    EXPECT_EQ(switches, 1);

    Kill(hero);
    // Long enough for the dead hero's replacement to appear, about 5 s after the kill, and take
    // the camera a second time.
    Advance(6);
    EXPECT_EQ(switches, 2);
}

TEST_F(MovementTest, TheViewWidensWithoutAJumpWhenOneZoomOvertakesAnother) {
    const auto hero = Put("hero/blue");
    const auto camera = hero->GetComponentInChildren<VirtualCamera>();
    const auto zoomer = hero->GetComponent<PlayerRangeController>();
    const float initial = camera->FieldOfView();
    Step(2);
    zoomer->ProcessRange({0, 15, 1.2f});
    // Breaks in on the first zoom before starting the second, so the view is judged from wherever
    // the first has brought it.
    Advance(0.5);
    const auto disc = hero->GetComponentInChildren<RangeController>()->GetComponent<Renderer>();
    const float width = disc->SharedMaterial()->GetFloat("_ComponentWidth");
    zoomer->ProcessRange({0, 20, 1.5f});
    // The width is set on this renderer's overrides at once, from the shared material's value
    // times the new range of 20. The disc's scale only has to arrive at the same figure by the
    // end.
    EXPECT_NEAR(disc->Overrides().GetFloat("_ComponentWidth"), 20 * width, 1e-4f);

    for (int frame = 0; frame < 180; ++frame) {
        const float before = camera->FieldOfView();
        Step();
        ASSERT_THAT(camera->FieldOfView() - before, testing::AllOf(testing::Gt(-0.001f), testing::Lt(0.5f)));
    }
    // The factor applies to the view at the start, not to the one that the first zoom had reached.
    EXPECT_EQ(camera->FieldOfView(), initial * 1.5f);
    EXPECT_NEAR(disc->GetTransform().LocalScale().x, 20 * width, 1e-4f);
}

TEST_F(MovementTest, TheDiscAppearsWithTheFirstSoldierAndRingsWhereTheSoldiersFight) {
    const auto hero = Put("hero/blue");
    const auto army = hero->GetComponent<ArmyController>();
    // Includes inactive objects, since the disc may be switched off until there is a soldier.
    const auto disc = hero->GetComponentInChildren<RangeController>(Inactive::INCLUDE)->GetComponent<Renderer>();
    // The disc's mesh is one unit across.
    const auto radius = [&] { return disc->GetTransform().LocalScale().x / 2; };
    // Init has to enter the soldier in the army: the loop below runs until UnitsCount reaches its
    // number and would not end otherwise.
    const auto enlist = [&] {
        const auto soldier = Instantiate(Content::Load<UnitData>("data/units/swordsman")->unitControllerTemplate,
                                         {.parent = army->EntityTransform().Parent(), .position = Vec3{2, 0, 2}});
        soldier->Init(army, army->RotateTransform());
    };
    Advance(2);
    EXPECT_TRUE(!disc->GetSceneObject().IsActiveInHierarchy() || radius() < 0.01f) << "no army, no army's reach";

    // The army is kept between rounds, so these add 1, then 7, then 8 soldiers.
    for (const int soldiers : {1, 8, 16}) {
        while (army->UnitsCount() < soldiers) enlist();
        Advance(2);
        EXPECT_NEAR(radius(), std::sqrt(army->CurrentSqrRadius()), 0.01f) << soldiers << " soldiers";
        EXPECT_NEAR(disc->Overrides().GetFloat("_ComponentWidth"), 2 * radius(), 0.01f) << "the ring keeps its width";
    }
}

}  // namespace
}  // namespace game

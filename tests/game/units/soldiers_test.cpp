/*
 * Puts single soldiers, heroes, buildings and arrows on an otherwise empty battlefield and checks
 * how they move, choose targets, strike and fall. The base fixture sets up two opposing heroes far
 * apart; each test then moves them or adds units, lets frames pass, and compares positions, states
 * and damage with values worked out from the layout. Unit and weapon data are changed in place
 * before the fight, to give round numbers. Distances matter throughout, so moving one object can
 * change which rule a test exercises.
 */
#include "engine/render/baked_animator.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/debug_unit_spawner.h"
#include "game/common/obstacles_quad_tree_system.h"
#include "game/match/in_game_state.h"
#include "game/units/projectile.h"
#include "game/units/runtime_target_data.h"
#include "game/units/unit_states.h"
#include "tests/game/army/battlefield_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class SoldiersTest : public BattlefieldTest {
protected:
    /// Does nothing, so that the test can move the soldier or watch it being jostled.
    struct Stand : AUnitState {
        void Enter() override {}
        // An empty result names no next state, so the soldier stays here until something outside
        // changes its state.
        Next UpdateState(float) override { return {}; }
    };

    void SetUp() override {
        BattlefieldTest::SetUp();
        ours = Hero(blue, {});
        // Sixty units away, the rival hero stays out of the fight until a test moves him closer.
        theirs = Hero(red, {60, 0, 0});
        Step();
    }

    // Spawns an obstacle and waits until it can be found. The quad tree is rebuilt only once in so
    // many frames, so a search made right after spawning could miss it. The doubled braces are how
    // fmt writes a single one.
    Ref<ObstacleController> Obstacle(const Vec3& position, float radius) {
        const auto obstacle = Spawn<ObstacleController>(
            fmt::format(R"({{"components": {{"ObstacleController": {{"_radius": {}}}}}}})", radius),
            {.position = position});
        Step(ObstaclesQuadTreeSystem::REFRESH_FRAMES_INTERVAL + 1);
        return obstacle;
    }

    // The tests below expect clip 0 from a soldier that stands idle, 1 from one that runs and 2
    // from one that attacks.
    static int ClipOf(const Ref<UnitController>& unit) {
        return unit->GetSceneObject().GetComponentInChildren<BakedAnimator>()->CurrentClip();
    }

    Ref<ArmyController> ours, theirs;
};

TEST_F(SoldiersTest, TheAvoiderPassesTheNearestObstacleOnTheSideItFirstChose) {
    const auto big = Obstacle({0, 0, 0}, 4);
    const auto small = Obstacle({6, 0, 0}, 2);
    ObstaclesControllerAvoider avoider(Content::Injected<ObstaclesRuntimeSet>());
    // Takes the direction by value because the avoider changes its argument in place; the changed
    // copy is the result.
    const auto steer = [&](const Vec3& position, Vec3 direction) {
        avoider.AvoidObstacles(position, direction);
        return direction;
    };

    // This position is about 5.66 from the big obstacle's centre, or 1.66 outside its rim, and the
    // heading comes back unchanged although its line runs through the obstacle. The later calls
    // stand 0.9 from the rim, where the avoider does steer.
    EXPECT_EQ(steer({-4, 0, -4}, {1, 0, 2}), Vec3(1, 0, 2));
    // A heading straight at the centre has no part that leads round either side, so nothing is
    // left of it.
    EXPECT_EQ(steer({0, 0, -4.9f}, FORWARD), Vec3());
    // The order of these two calls matters. The first leans slightly left and settles the side;
    // the second leans right and must still be sent left, or a soldier would waver in front of the
    // obstacle.
    EXPECT_THAT(steer({0, 0, -4.9f}, {-0.1f, 0, 1}), IsNear(-RIGHT, 1e-5f));
    EXPECT_THAT(steer({0, 0, -4.9f}, {0.1f, 0, 1}), IsNear(-RIGHT, 1e-5f));

    Vec3 direction = FORWARD;
    // The nearest centre decides, not the nearest rim. At x = 3.5 the point is inside the big
    // obstacle, but the small one's centre is 2.5 away against 3.5. At x = 2.9 it is 3.1 against
    // 2.9, and the big one wins.
    EXPECT_EQ(avoider.AvoidObstacles({3.5f, 0, 0}, direction), small);
    EXPECT_EQ(avoider.AvoidObstacles({2.9f, 0, 0}, direction), big);
}

TEST_F(SoldiersTest, ASoldierRunsRoundAnObstacleToItsSlotAndIdlesThere) {
    // The rock lies across the way from z = -20 to the hero at the origin. It is 0.2 off the line,
    // since a heading dead at its centre would leave the soldier no side to take.
    const auto rock = Obstacle({0.2f, 0, -10}, 2.3f);
    const auto unit = Soldier(swordsman, ours, {0, 0, -20});
    Advance(0.5);
    EXPECT_EQ(ClipOf(unit), 1);

    float nearest = INFINITE;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        // Keeps the smallest distance over all the frames, so that cutting a corner for a moment
        // is noticed even if the soldier ends up in the right place.
        nearest = std::min(nearest, Distance(PositionOf(unit), rock->Position()));
    }
    EXPECT_GT(nearest, rock->Radius());
    EXPECT_NEAR(Distance(PositionOf(unit), unit->GetFormationPosition()), 1.33f, 0.09f);
    EXPECT_EQ(ClipOf(unit), 0);
}

TEST_F(SoldiersTest, SoldiersMoveOnlyDuringPlayAndOnlyInsideTheWalls) {
    const auto state = Content::Injected<InGameState>();
    state->SetState(InGameState::StateEnum::INTRO);
    const auto unit = Soldier(swordsman, ours, {95, 0, 0});
    // Switching flight on and off must not move the soldier either, although it stands outside the
    // walls.
    unit->SetFlying(true);
    unit->SetFlying(false);
    Advance(0.5);
    EXPECT_EQ(PositionOf(unit), Vec3(95, 0, 0));

    state->SetState(InGameState::StateEnum::PLAYING);
    Step();
    // One frame takes it from 95 to exactly 90, so it is set onto the wall's limit and does not
    // walk there.
    EXPECT_EQ(PositionOf(unit).x, 90);
}

TEST_F(SoldiersTest, EqualsPushEachOtherApartButTheLightNeverPushTheHeavy) {
    // Each pair starts 0.2 apart, so that the two overlap. The first pair yields to each other,
    // while the swordsman beside the brute has to give way alone.
    std::vector<Ref<UnitController>> units{Soldier(swordsman, ours, {20, 0, 0}), Soldier(archer, ours, {20.2f, 0, 0}),
                                           Soldier(swordsman, ours, {30, 0, 0}), Soldier(brute, ours, {30.2f, 0, 0})};
    for (const auto& unit : units) {
        // An idle state keeps the soldiers from walking to their slots, so any movement comes from
        // the separation.
        unit->ForceState(std::make_shared<Stand>());
        unit->SetEnableSeparation(true);
    }
    Advance(1);
    const auto touching = [](const auto& a, const auto& b) {
        return PartOf<CharacterEntity>(a)->Radius() + PartOf<CharacterEntity>(b)->Radius();
    };
    // Both of these may move, so only the gap between them is known: the sum of their radii. In
    // the next pair the brute stays at 30.2, which also fixes where the swordsman must end.
    EXPECT_NEAR(PositionOf(units[1]).x - PositionOf(units[0]).x, touching(units[0], units[1]), 0.01f);
    EXPECT_NEAR(PositionOf(units[2]).x, 30.2f - touching(units[2], units[3]), 0.01f);
    EXPECT_EQ(PositionOf(units[3]).x, 30.2f);
}

TEST_F(SoldiersTest, BuildingsComeBeforeHeroesAndOnlySoldiersNearTheirHeroPickFights) {
    Building("market", red, {6, 0, 0}, true);
    // The rival hero is nearer than the market, both to our hero (5 against 6) and to the soldier
    // at x = -5 (about 7.1 against 11). The building can therefore win only by its kind, not by
    // distance.
    theirs->GetTransform().SetPosition({0, 0, 5});
    Step();
    const auto near = Soldier(swordsman, ours, {-5, 0, 0});
    const auto far = Soldier(swordsman, ours, {-20, 0, 0});
    Step();
    EXPECT_TRUE(near->States().IsIn<ChaseBuildingState>());
    EXPECT_TRUE(far->States().IsIn<FollowHeroState>());
    EXPECT_EQ(Content::Injected<RuntimeTargetData>()->GetAveragePosition(blue), Vec3(6, 0, 0));

    // Takes the hero's reach away from the market. The soldier must give up the chase and the
    // shared record of targets must be empty again.
    ours->GetTransform().SetPosition({30, 0, 0});
    Step(2);
    EXPECT_TRUE(near->States().IsIn<FollowHeroState>());
    EXPECT_EQ(Content::Injected<RuntimeTargetData>()->GetCount(blue), 0);
}

TEST_F(SoldiersTest, ABuildingIsStruckOnceInEachCycleUntilItFalls) {
    swordsman->attackDuration = 1;
    swordsman->hitAttackTime = 0.5f;
    const auto market = Building("market", red, {6, 0, 0}, true);
    Step();
    // A third of the hit points plus one makes the third strike the last. With 300 points each
    // strike takes 101, so the market has 98 left after two and falls to the next.
    swordsman->buildingDamage = market->GetHealth()->StartHp() / 3 + 1;
    const auto unit = Soldier(swordsman, ours, {-2, 0, 0.5f});
    ASSERT_TRUE(AdvanceUntil([&] { return unit->States().IsIn<AttackState>(); }));
    EXPECT_NEAR(Distance(PositionOf(unit), PositionOf(market)), market->GetBuildingData()->attackRange, 0.15f);
    EXPECT_EQ(ClipOf(unit), 2);

    // Time is counted from the start of the first attack cycle, so with a cycle of 1 second and
    // the hit at its middle the strikes fall at 0.5, 1.5 and 2.5.
    const double start = Time::Now();
    std::vector<float> strikes;
    Content::Injected<BuildingHpUpdatedEvent>()->AddEventListener(
        [&](Ref<Health>) { strikes.push_back(static_cast<float>(Time::Now() - start)); });
    // Four seconds leave time for another strike at 3.5, which must not come because the building
    // is down.
    Advance(4);
    EXPECT_THAT(strikes, ElementsAre(FloatNear(0.5f, 0.06f), FloatNear(1.5f, 0.06f), FloatNear(2.5f, 0.06f)));
    EXPECT_TRUE(unit->States().IsIn<FollowHeroState>());
}

TEST_F(SoldiersTest, AfterEachCycleASoldierTurnsOnTheNearestOpponentAndWithoutItsHeroItStops) {
    theirs->GetTransform().SetPosition({5, 0, 0});
    const auto unit = Soldier(swordsman, ours, {1, 0, 0});
    ASSERT_TRUE(AdvanceUntil([&] { return DamageOf(theirs) > 0; }));

    // Placed only after the first hit has landed, and closer than the rival hero, so the soldier
    // has to choose anew after its cycle to reach it.
    const auto newcomer = Dummy(theirs, PositionOf(unit) + Vec3(0, 0, 1.2f));
    Step();
    ASSERT_TRUE(AdvanceUntil([&] { return DamageOf(newcomer) > 0; }, 2));
    // Without its hero the soldier must not strike again: three more seconds leave both opponents
    // with the damage of a single hit.
    ours->DebugDoKill();
    Advance(3);
    EXPECT_EQ(DamageOf(theirs), swordsman->damage);
    EXPECT_EQ(DamageOf(newcomer), swordsman->damage);
}

// A rival hero stands within our hero's reach, and one of his soldiers stands nearer to ours but beyond that reach.
// Ours must fight the one it can reach, not run at the nearer one until it is called back, again and again.
TEST_F(SoldiersTest, ASoldierTurnsOnlyOnOpponentsWithinItsHerosReach) {
    theirs->GetTransform().SetPosition({0, 0, -6});
    const auto beyond = Dummy(theirs, {9, 0, 0});
    const auto unit = Soldier(swordsman, ours, {3, 0, 0});
    Step();
    // Checks the layout before the behaviour, so that a change to the hero's radius fails here and
    // not further down. The soldier is 6 from the one beyond and about 6.7 from the rival hero,
    // while the reach must lie between 6 and 9. The radius is kept squared, hence the root.
    ASSERT_GT(Distance(PositionOf(beyond), PositionOf(ours)), std::sqrt(ours->CurrentSqrRadius()));
    ASSERT_LT(Distance(PositionOf(theirs), PositionOf(ours)), std::sqrt(ours->CurrentSqrRadius()));
    ASSERT_LT(Distance(PositionOf(beyond), PositionOf(unit)), Distance(PositionOf(theirs), PositionOf(unit)));

    EXPECT_TRUE(AdvanceUntil([&] { return DamageOf(theirs) > 0; }, 6));
    EXPECT_EQ(DamageOf(beyond), 0);
    EXPECT_LE(Distance(PositionOf(unit), PositionOf(ours)), std::sqrt(ours->CurrentSqrRadius()) + 0.5f);
}

TEST_F(SoldiersTest, AHitThrowsASoldierBackByItsShareOfTheHitPoints) {
    // The flat curve keeps the speed constant, which makes the path easy to calculate.
    swordsman->pushbackerData = {
        .pushbackSpeed = 10, .pushbackTime = 1, .pushbackSpeedCurve = Curve::Linear(0, 1, 1, 1)};
    const auto unit = Soldier(swordsman, ours, {50, 0, 0});
    unit->ForceState(std::make_shared<Stand>());
    Step();
    const Ref<Health> health = PartOf<Health>(unit);

    health->DecrementHp(health->StartHp() / 2, theirs, {});
    // The hit came from the rival on the right, so the soldier faces him while it is thrown to the
    // left.
    EXPECT_THAT(unit->RotateTransform().Forward(), IsNear(RIGHT, 1e-4f));
    Advance(0.48);
    // Half the hit points halve both the speed and the time. It flies at 5 units a second for 0.5
    // seconds, so after 0.48 it has gone 2.4, to x = 47.6, and after 0.53 it is back on its feet.
    EXPECT_NEAR(PositionOf(unit).x, 50 - 10 * 0.5f * 0.48f, 0.1f);
    Advance(0.05);
    EXPECT_TRUE(unit->States().IsIn<FollowHeroState>());
    // Healing changes the hit points too, but must not be taken for a hit.
    health->Heal(1);
    EXPECT_TRUE(unit->States().IsIn<FollowHeroState>());

    health->DecrementHp(health->StartHp(), theirs, {});
    // A fallen soldier stops counting as an opponent at once, which leaves just the hero, but it
    // remains in its army until its last flight of about one second is over.
    EXPECT_EQ(armies->GetOpponents(red).size(), 1);
    Advance(0.9);
    EXPECT_EQ(ours->UnitsCount(), 1);
    Advance(0.2);
    // The handle turns false once the soldier has been destroyed.
    EXPECT_FALSE(unit);
    EXPECT_EQ(ours->UnitsCount(), 0);
}

TEST_F(SoldiersTest, ABruteHitsEveryOpponentInReachOnceAndItsTargetWhereverItIs) {
    const auto attacker = Dummy(ours, {20, 0, 0});
    const auto ally = Dummy(ours, {21, 0, 0});
    const auto near = Dummy(theirs, {19, 0, 0});
    const auto far = Dummy(theirs, {25, 0, 0});
    Step();
    // The damages 1 and 10 tell the two attacks apart in the sums. The near opponent is the target
    // of the first and within reach 4 of the second, so it gets 11. The far one is 5 away: the
    // first attack misses it, and the second hits it only because it is the target. The ally gets
    // nothing.
    attacker->Weapon()->Attack(PartOf<Health>(near), 1, 4, attacker, blue);
    attacker->Weapon()->Attack(PartOf<Health>(far), 10, 4, attacker, blue);
    EXPECT_THAT((std::array{DamageOf(ally), DamageOf(near), DamageOf(far)}), ElementsAre(0, 11, 10));
}

class ProjectileTest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        shooter = Soldier(archer, ours, {20, 0, 0});
        shooter->SetFlying(true);
        // This is the weapon's own data, so what a test writes into it applies to the next shot.
        bow = shooter->Weapon().As<ProjectileWeapon>()->GetProjectileWeaponData();
        bow->hitDistance = 1.5f;
        // The tests place their targets relative to this point, which is read once, so the
        // distances hold only while the shooter stays where it is.
        muzzle = shooter->RotateTransform().Find("Bow")->Position();
    }

    /// Gives the greatest height of the flight.
    float Shoot(const Ref<UnitController>& target) {
        // Lets a target that was spawned just before take part in a frame before it is shot at.
        Step();
        shooter->Weapon()->Attack(PartOf<Health>(target), 1, 0, shooter, blue);
        const auto arrow = FindComponent<Projectile>();
        float peak = 0;
        EXPECT_TRUE(AdvanceUntil([&] {
            peak = std::max(peak, PositionOf(arrow).y);
            // The flight is over when the arrow is switched off, which is how it returns to the
            // pool. The search above has to come before that, while the arrow is active.
            return !arrow->GetSceneObject().IsActiveSelf();
        }));
        return peak;
    }

    Ref<UnitController> shooter;
    Ref<ProjectileWeaponData> bow;
    Vec3 muzzle;
};

TEST_F(ProjectileTest, EveryShotLandsAndComesBackToThePool) {
    struct Shot {
        const char* name;
        float distance;
        float speed;
    };
    for (const auto& [name, distance, speed] :
         {Shot{"plain", 8, 10}, Shot{"straight down", 0, 10}, Shot{"oversteps", 3, 130}}) {
        bow->projectileSpeed = speed;
        const auto target = Dummy(theirs, Flat(muzzle) + RIGHT * distance);
        Shoot(target);
        EXPECT_EQ(DamageOf(target), 1) << name;
    }
    // Counts inactive arrows too: three shots one after another must have used the same one.
    EXPECT_EQ(FindComponents<Projectile>(Inactive::INCLUDE).size(), 1);
}

TEST_F(ProjectileTest, TheArcGrowsWithTheSquaredDistanceAndALongShotFallsShort) {
    bow->maxDistance = 20;
    bow->maxHeight = 40;
    bow->projectileCurveHeight.keys = {{0, 0}, {0.75f, 1}, {1, 0}};
    const auto near = Dummy(theirs, Flat(muzzle) + RIGHT * 10.0f);
    const auto far = Dummy(theirs, Flat(muzzle) + RIGHT * 30.0f);
    // The height is 40 times the square of 10 / 20, which makes 10. The far target at 30 is beyond
    // the greatest distance, so that arrow rises to the full 40 and comes down before it gets
    // there.
    EXPECT_NEAR(Shoot(near), 10, 0.5f);
    EXPECT_NEAR(Shoot(far), 40, 0.5f);
    EXPECT_EQ(DamageOf(far), 0);
}

TEST_F(ProjectileTest, TheSplashHitsEveryoneOrOneBesidesTheTarget) {
    const Vec3 spot = Flat(muzzle) + RIGHT * 6.0f;
    const std::array crowd{Dummy(theirs, spot), Dummy(theirs, spot), Dummy(theirs, spot)};
    for (const bool limited : {false, true}) {
        // Set to true, this flag limits the splash to one opponent besides the target. The first
        // shot hits all three; the second hits its target and the first of the others, which makes
        // 2, 1 and 2.
        bow->multipleTargets = limited;
        Shoot(crowd[2]);
    }
    EXPECT_THAT((std::array{DamageOf(crowd[0]), DamageOf(crowd[1]), DamageOf(crowd[2])}), ElementsAre(2, 1, 2));
}

TEST_F(ProjectileTest, AShotInFlightLandsOnNobodyOnceTheMatchIsDecidedOrItsArmyIsOut) {
    const auto state = Content::Injected<InGameState>();
    const InGameState::StateEnum playing = state->State();
    const auto target = Dummy(theirs, Flat(muzzle) + RIGHT * 8.0f);
    const struct {
        const char* name;
        std::function<void()> then;
    } shots[] = {
        {"in play", [] {}},
        {"the match decided", [&] { state->SetState(InGameState::StateEnum::END_GAME); }},
        {"its army out",
         [&] {
             // Goes back to play, so that the army being out is the only reason for this shot to
             // miss. The case stands last because nothing here brings the army back in.
             state->SetState(playing);
             Content::Injected<ArmyRuntimeSet>()->PutOut(blue, OutCause::TOWER_FELLED);
         }},
    };
    int landed = 0;
    for (const auto& [name, then] : shots) {
        Step();
        shooter->Weapon()->Attack(PartOf<Health>(target), 1, 0, shooter, blue);
        // Lets the arrow get on its way, so that the change catches it in flight and not before it
        // was shot.
        Step(3);
        then();
        const auto arrow = FindComponent<Projectile>();
        ASSERT_TRUE(AdvanceUntil([&] { return !arrow->GetSceneObject().IsActiveSelf(); })) << name;
        // Rises by one in the first case only. The later shots must leave the damage at 1.
        landed += std::string_view(name) == "in play";
        EXPECT_EQ(DamageOf(target), landed) << name;
    }
}

TEST_F(ProjectileTest, AStrikeWithoutAProjectileIsSkipped) {
    Spawn(R"({"components": {"ObjectsPool": {"pools": [{"pO": "templates/units/arrow", "count": 1, "limit": 1}]}}})");
    const auto target = Dummy(theirs, Flat(muzzle) + RIGHT * 6.0f);
    Step();
    // Both strikes come in the same frame, while the pool may hold only one arrow. The second
    // finds none free and must pass without damage and without stopping the first.
    for (int i = 0; i < 2; ++i) shooter->Weapon()->Attack(PartOf<Health>(target), 1, 0, shooter, blue);
    Advance(2);
    EXPECT_EQ(DamageOf(target), 1);
}

TEST_F(SoldiersTest, TheMarkerFloatsToTheMiddleOfTheFirstTargets) {
    const auto hero =
        Hero(Content::Load<ArmyData>("data/armies/amber"), {-40, 0, 0}, R"("TargetUI": {"_target": "@Marker"},)");
    const Ref<Transform> marker = hero->GetTransform().Find("Marker");
    const auto first = Dummy(hero, {});
    const auto second = Dummy(hero, {4, 0, 2});
    first->AddTarget(first->GetTransform());
    // A second target for the same soldier must not count. The marker belongs at the mean of (0,
    // 0, 0) and (4, 0, 2), which is (2, 0, 1); the rival hero at x = 60 would pull it far to the
    // right.
    first->AddTarget(theirs->GetTransform());
    second->AddTarget(second->GetTransform());
    EXPECT_FALSE(marker->GetSceneObject().IsActiveSelf());

    Advance(2);
    EXPECT_TRUE(marker->GetSceneObject().IsActiveSelf());
    EXPECT_THAT(marker->Position(), IsNear(Vec3(2, 0, 1), 0.01f));

    // The two targets end in different ways, one removed and one lost with its soldier, and the
    // marker must go once both have.
    first->RemoveTarget();
    Destroy(second->GetSceneObject());
    Advance(0.3);
    EXPECT_FALSE(marker->GetSceneObject().IsActiveSelf());
}

TEST_F(SoldiersTest, TheDebugSpawnerGivesAHeroACrowd) {
    const auto hero =
        Hero(Content::Load<ArmyData>("data/armies/amber"), {-40, 0, 0},
             R"("DebugUnitSpawner": {"_toSpawn": 7, "_unitData": "data/units/archer", "_toFollow": "@"},)");
    // The crowd arrives all at once, between 0.9 and 1.2 seconds after the hero is spawned.
    Advance(0.9);
    EXPECT_EQ(hero->UnitsCount(), 0);
    Advance(0.3);
    EXPECT_EQ(hero->UnitsCount(), 7);
}

}  // namespace
}  // namespace game

/*
 * Checks the register of who fights for which army, the blocks in which soldiers line up behind
 * their hero, and the searches for opponents. Heroes and soldiers enter the register as they are
 * spawned and leave it when removed or destroyed, and the queries are asked from the side of one
 * army about all the others. Ranges are passed as squares, and ties go to whoever joined first.
 * Several checks depend on whether a frame has passed since the last change, so the `Step` calls
 * are part of what is tested.
 */
#include "game/units/base_weapon.h"
#include "game/units/unit_states.h"
#include "tests/game/army/battlefield_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

using ArmyTest = BattlefieldTest;

TEST_F(ArmyTest, EveryoneOfAnotherArmyIsAnOpponentUntilTheyLeave) {
    const auto ours = Hero(blue, {});
    const auto early = Soldier(swordsman, ours, {});
    EXPECT_THAT([&] { armies->GetOpponents(red); }, ThrowsMessage<ArgumentError>("Army red not found"));

    const auto theirs = Hero(red, {50, 0, 0});
    Soldier(archer, ours, {});
    // Adding someone twice changes nothing: the hero, the swordsman and the archer still make
    // three.
    armies->Add(blue, PartOf<CharacterEntity>(early));
    EXPECT_THAT(armies->GetOpponents(red), SizeIs(3));
    EXPECT_THAT(armies->GetOpponents(blue), ElementsAre(theirs->GetCharacterEntity()));
    EXPECT_THAT(armies->GetOpponentsArmyControllers(red), ElementsAre(ours));

    // Takes out the hero alone, as controller and as opponent. His two soldiers remain targets
    // without him.
    ours->RemoveFromArmySet();
    EXPECT_FALSE(armies->GetArmyController(blue));
    EXPECT_THAT(armies->GetOpponentsArmyControllers(red), IsEmpty());
    EXPECT_THAT(armies->GetOpponents(red), SizeIs(2));

    Destroy(early->GetSceneObject());
    Step();
    EXPECT_THAT(armies->GetOpponents(red), SizeIs(1));
}

TEST_F(ArmyTest, RangeQueriesIncludeTheirBoundaryAndOnlyTheSplashSkipsTheDead) {
    Hero(blue, {-50, 0, 0});
    const auto theirs = Hero(red, {3, 0, 0});
    // Exactly as far from the centre as the hero, 3 on the other side, so a squared range of 9
    // just includes both and 8.9 neither.
    const auto tied = Dummy(theirs, {-3, 0, 0});
    Step();
    EXPECT_EQ(armies->GetClosestOpponent(blue, 9, {}), theirs->GetCharacterEntity());
    EXPECT_FALSE(armies->GetClosestOpponent(blue, 8.9f, {}));

    // Room for one while two are in range: the query throws instead of dropping somebody.
    std::array<Ref<CharacterEntity>, 1> room;
    EXPECT_THAT([&] { armies->GetOpponentsInsideRadius(blue, 9, {}, room); },
                ThrowsMessage<ArgumentError>("entities array size is too short need 1 have 1"));

    // The dead hero is still the closest opponent, but the splash query passes over him, so the
    // single place is now enough.
    theirs->DebugDoKill();
    EXPECT_EQ(armies->GetClosestOpponent(blue, 9, {}), theirs->GetCharacterEntity());
    EXPECT_EQ(armies->GetOpponentsInsideRadius(blue, 9, {}, room), 1);
    EXPECT_EQ(room[0], PartOf<CharacterEntity>(tied));
}

TEST_F(ArmyTest, ItsRangeFollowsTheNumberOfSoldiers) {
    const auto hero = Hero(blue, {});
    Step();
    std::vector<float> announced;
    Content::Injected<ArmyRangeUpdatedEvent>()->AddEventListener(
        *hero, [&](Ref<ArmyController> army) { announced.push_back(army->CurrentSqrRadius()); });

    // Four soldiers stay below the second range's count of 5, so nothing is announced. The fifth
    // brings 15 * 15 / 2 = 112.5, and losing it brings back 10 * 10 / 2 = 50.
    for (int i = 0; i < 4; ++i) Soldier(swordsman, hero, {});
    EXPECT_THAT(announced, IsEmpty());
    Destroy(Soldier(archer, hero, {})->GetSceneObject());
    Step();
    EXPECT_THAT(announced, ElementsAre(112.5f, 50));
}

TEST_F(ArmyTest, BlocksLineUpInRowsAndCloseTheirGaps) {
    ArmyFormations& formations = blue->armyFormations;
    formations.spacing = 5;
    formations.rowSizes = {{.rowSize = 10, .unitsCount = 10}};
    formations.unitFormations.assign(2, {});
    auto& front = formations.unitFormations[0];
    auto& rear = formations.unitFormations[1];
    front.unitData = swordsman;
    rear.unitData = archer;
    const auto hero = Hero(blue, {});

    Soldier(archer, hero, {});
    // An empty block takes no room, so the archers stand 5 behind the hero as if they were the
    // first block.
    EXPECT_EQ(rear.Anchor().LocalPosition(), Vec3(0, 0, -5));

    std::vector<Ref<UnitController>> units;
    for (int i = 0; i < 3; ++i) units.push_back(Soldier(swordsman, hero, {}));
    // A row is laid out from minus half its width, one unit apart: three soldiers stand at -1.5,
    // -0.5 and 0.5, a full row of ten at -5 to 4.
    EXPECT_EQ(front.GetFormationPosition(*units[0]), Vec3(-1.5f, 0, 0));
    EXPECT_EQ(front.GetFormationPosition(*units[2]), Vec3(0.5f, 0, 0));

    for (int i = 3; i < 12; ++i) units.push_back(Soldier(swordsman, hero, {}));
    // He is in the block already, so this must neither move him to the end nor list him twice.
    // Otherwise `units[9]` could slip to 3, or the removal below could leave a second entry
    // behind.
    formations.AddToUnitTransform(front, units[0]);
    EXPECT_EQ(front.GetFormationPosition(*units[9]), Vec3(4, 0, 0));
    // The twelfth soldier is second in the second row, which starts at -5 like the full row before
    // it.
    EXPECT_EQ(front.GetFormationPosition(*units[11]), Vec3(-4, 0, -1));
    // The front block starts at -5, its second row is at -6, and the next block begins 5 behind
    // that.
    EXPECT_EQ(rear.Anchor().LocalPosition(), Vec3(0, 0, -11));

    formations.RemoveFromUnitTransform(front, units[0]);
    // With the first gone everyone moves up one place, so the eleventh closes the first row.
    EXPECT_EQ(front.GetFormationPosition(*units[10]), Vec3(4, 0, 0));
    EXPECT_THAT([&] { front.GetFormationPosition(*units[0]); },
                ThrowsMessage<ArgumentError>(HasSubstr("not found in formation")));

    hero->RotateTransform()->SetForward(RIGHT);
    // With the hero facing right, 5 behind him is x = -5, and 5 to his left is z = 5. The
    // tolerance covers the rounding of the rotation.
    EXPECT_THAT(units[1]->GetFormationPosition(), IsNear(Vec3(-5, 0, 5), 1e-4f));
}

TEST_F(ArmyTest, ARespawnedHeroAdoptsTheSoldiersWhoWaitedForIt) {
    const auto first = Hero(blue, {});
    // Red needs a member, since asking for the opponents of an unknown army throws.
    Hero(red, {60, 0, 0});
    const auto unit = Soldier(swordsman, first, {0, 0, -20});
    Step();
    const Vec3 slot = unit->GetFormationPosition();

    first->DebugDoKill();
    const Vec3 waiting = PositionOf(unit);
    Advance(1);
    EXPECT_FALSE(unit->Commander());
    EXPECT_EQ(PositionOf(unit), waiting);

    // The old hero goes only after the new one has joined, and a soldier joins before the new one starts.
    Destroy(first->GetSceneObject());
    const auto second = Hero(blue, {});
    EXPECT_LT(second->GetUnitTransform(swordsman)->Anchor().LocalPosition().z, 0);
    Soldier(archer, second, {});
    Advance(4);
    EXPECT_EQ(armies->GetArmyController(blue), second);
    EXPECT_THAT(armies->GetOpponentsArmyControllers(red), ElementsAre(second));
    EXPECT_EQ(second->UnitsCount(), 2);
    // The new hero stands where the old one stood, so the soldier's place is about the same. The
    // tolerance is just over the diagonal of one square of the grid.
    EXPECT_THAT(PositionOf(unit), IsNear(slot, 1.42f));
}

TEST_F(ArmyTest, TheNearestOpponentIsTheOneAWalkOfTheListsWouldFind) {
    const auto amber = Content::Load<ArmyData>("data/armies/amber");
    Hero(blue, {});
    std::vector<Ref<UnitController>> others;
    for (const auto& army : {red, amber}) {
        const auto hero = Hero(army, {60, 0, 60});
        for (int i = 0; i < 40; ++i) {
            // Every fourth is spread wide and the others crowd near the centre, so the search
            // meets both dense and nearly empty ground.
            const Vec2 spot = Random().InsideUnitCircle() * (i % 4 == 0 ? 80.0f : 12.0f);
            others.push_back(Dummy(hero, {spot.x, 0, spot.y}));
        }
    }
    // Two at the same distance: the first to join wins.
    const auto first = Dummy(armies->GetArmyController(red), {-70, 0, -150});
    const auto second = Dummy(armies->GetArmyController(amber), {70, 0, -150});
    Step();
    // Beyond the quadtrees, which say so once, but not beyond the armies' reach.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("leaves out Field/brute at (-70, -150)")));

    // The plain search that the fast one must agree with. It measures nearness from `from`, but
    // admits only those within range of `within`, which may be another point. The strict
    // comparison keeps the earlier of two equals, and the infinite default range admits everyone.
    const auto walk = [&](const Vec3& from, const Vec3& within = {}, float sqrRange = INFINITE) {
        Ref<CharacterEntity> best;
        float least = INFINITE;
        for (const Ref<CharacterEntity>& opponent : armies->GetOpponents(blue)) {
            const Vec3& at = opponent->GetCharacterEntityRuntimeData().position;
            const float sqrDistance = SqrLength(at - from);
            if (sqrDistance < least && SqrLength(at - within) <= sqrRange) {
                std::tie(least, best) = std::tuple(sqrDistance, opponent);
            }
        }
        return best;
    };
    for (int i = 0; i < 200; ++i) {
        const Vec2 spot = Random().InsideUnitCircle() * 90.0f;
        const Vec3 from(spot.x, 0, spot.y);
        ASSERT_EQ(armies->GetClosestOpponentByRecord(blue, from), walk(from)) << from.x << ", " << from.z;
        // Within a hero's reach, which may leave nobody.
        const Vec2 hero = spot + Random().InsideUnitCircle() * 12.0f;
        const float sqrRange = Random().Range(2.0f, 400.0f);
        ASSERT_EQ(armies->GetClosestOpponentByRecord(blue, from, {hero.x, 0, hero.y}, sqrRange),
                  walk(from, {hero.x, 0, hero.y}, sqrRange))
            << from.x << ", " << from.z << " within " << sqrRange << " of " << hero.x << ", " << hero.y;
    }
    // Both outliers are at a squared distance of 70 * 70 + 50 * 50 = 7400 from here, and the crowd
    // is farther off, so only the order of joining decides.
    EXPECT_EQ(armies->GetClosestOpponentByRecord(blue, {0, 0, -200}), PartOf<CharacterEntity>(first));

    // The fallen are not found from the moment they leave, the newcomers from the next frame.
    armies->Remove(red, PartOf<CharacterEntity>(first));
    EXPECT_EQ(armies->GetClosestOpponentByRecord(blue, {0, 0, -200}), PartOf<CharacterEntity>(second));
    const auto late = Dummy(armies->GetArmyController(red), {0, 0, -150});
    Step();
    EXPECT_EQ(armies->GetClosestOpponentByRecord(blue, {0, 0, -200}), PartOf<CharacterEntity>(late));
}

TEST_F(ArmyTest, ABruteInAPileStrikesEveryoneInReach) {
    const auto ours = Hero(blue, {});
    const auto theirs = Hero(red, {60, 0, 0});
    const auto striker = Soldier(brute, ours, {});
    std::vector<Ref<UnitController>> pile;
    // Thirteen share each of ten spots 0.01 apart, so the strike has to cope with many targets at
    // the same position.
    for (int i = 0; i < 130; ++i) pile.push_back(Dummy(theirs, {0.01f * static_cast<float>(i % 10), 0, 1}));
    Step();

    striker->Weapon()->Attack(PartOf<Health>(pile.front()), 5, 4, striker, blue);
    // Exactly 5 from each means that nobody was missed and nobody was struck twice.
    EXPECT_TRUE(std::ranges::all_of(pile, [](const auto& unit) {
        const Ref<Health> health = PartOf<Health>(unit);
        return health->CurrentHp() == health->StartHp() - 5;
    }));
}

TEST_F(ArmyTest, SoldiersWearTheirArmysColour) {
    const auto unit = Soldier(archer, Hero(red, {}), {});
    EXPECT_EQ(unit->GetSceneObject().GetComponentInChildren<Renderer>()->SharedMaterial()->Name(), "red");
    EXPECT_THAT([&] { red->GetMaterialsByData(wood); }, ThrowsMessage<ArgumentError>("data wood not found in army"));
}

}  // namespace
}  // namespace game

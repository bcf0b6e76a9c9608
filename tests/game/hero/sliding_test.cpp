#include "engine/physics/box_collider.h"
#include "game/ai/hero_ai.h"
#include "game/buildings/tower_defense.h"
#include "game/buildings/tower_defense_data.h"
#include "game/hero/character_mover.h"
#include "game/hero/fighter_controller.h"
#include "game/level/level_data.h"
#include "game/match/game_data.h"
#include "game/profile/player_profile.h"
#include "gameplay/input/stick_events.h"
#include "tests/game/match/shipped_match_test.h"

namespace game {
namespace {

/// A shipped level in which nothing but the player's hero moves, for as long as the test needs.
class SlidingTest : public ShippedMatchTest, public testing::WithParamInterface<const char*> {
protected:
    void BeforeTheGameStarts() override {
        Content::Injected<PlayerProfile>()->CurrentProfile().tuto = false;
        Content::Injected<GameData>()->gameDuration = 100000;
        Content::Load<TowerDefenseData>("data/buildings/tower/defense")->attackRange = 0.5f;
        Content::Load<HealthData>("data/hero/tuning/health")->startHp = 1000000;
        const auto all = Content::Load<LevelDataSet>("data/match/levels/all");
        for (const auto& level : std::vector(all->List())) {
            if (level->scene.ScenePath() != fmt::format("scenes/levels/{}", GetParam())) all->Remove(level);
        }
    }

    void SetUp() override {
        ShippedMatchTest::SetUp();
        StartMatch();
        for (int army = RIVAL; army < 4; ++army) {
            // Bots that neither fight nor plan: a rival that fells the player's tower ends his match, and him with it.
            Hero(army)->GetEntity()->GetEntityBehavior<FighterController>()->SetEnabled(false);
            Hero(army)->GetEntity()->GetEntityBehavior<HeroAI>()->SetEnabled(false);
            Hero(army)->GetEntity()->GetTransform().SetPosition({army * 4.0f, 0, 29});
        }
        mover = Hero(PLAYER)->GetEntity()->GetEntityBehavior<CharacterMover>();
    }

    Transform& Body() const { return Hero(PLAYER)->GetEntity()->GetTransform(); }

    void Steer(const Vec3& direction) const {
        Content::Injected<StickMoveEvent>()->Trigger(StickSide::ALL_SCREEN, direction, {}, true);
    }
    void PlaceAt(const Vec3& position) {
        Content::Injected<StickUpEvent>()->Trigger(StickSide::ALL_SCREEN, true);
        mover->SetDirection({});
        Body().SetPosition(position);
        Step(4);
    }

    /// The solids of the quarter in front of the player's base, of its base and of the middle.
    static std::vector<Ref<BoxCollider>> Solids() {
        std::vector<Ref<BoxCollider>> solids;
        for (const auto& box : FindComponents<BoxCollider>()) {
            const Bounds bounds = box->WorldBounds();
            if (box->Layer() == 0 && bounds.center.x < 3 && bounds.center.z < 3 && bounds.size.x < 20 &&
                bounds.size.z < 20)
                solids.push_back(box);
        }
        return solids;
    }

    /// The player's market and barracks as ruins, beside his standing tower.
    void LeaveRuins() {
        for (const auto& building : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
            if (building->GetArmyData() != Army(PLAYER) || building->GetEntity()->GetEntityBehavior<TowerDefense>())
                continue;
            Raise(building);
            Step(2);
            building->DebugDoKill();
        }
        Advance(3);
    }

    /// `direction` turned by `degrees` about the up axis.
    static Vec3 Turned(const Vec3& direction, float degrees) {
        const float turn = glm::radians(degrees);
        return direction * std::cos(turn) + Cross(direction, UP) * std::sin(turn);
    }

    /// How a corner at (x, z) from its solid's middle is met, and the way he then pushes.
    static std::vector<std::pair<float, Vec3>> Meetings(float x, float z) {
        std::vector<std::pair<float, Vec3>> meetings;
        for (const float skew : {0.0f, -3.0f, 3.0f}) {
            for (const Vec3& away : {Vec3(-x, 0, 0), Vec3(0, 0, -z), Vec3(x, 0, 0), Vec3(0, 0, z)})
                meetings.emplace_back(skew, away);
        }
        return meetings;
    }

    Ref<CharacterMover> mover;
};

// A hero who met a corner square on, as a diagonal key or a thumb straight at it brings him, once stood held there
// whichever way he was pushed: the touch lay along neither face, and every push counted as one into the wall.
TEST_P(SlidingTest, AHeroWhoMeetsACornerSquareOnGetsAwayAlongEitherFace) {
    LeaveRuins();

    int corners = 0;
    for (const Ref<BoxCollider>& solid : Solids()) {
        if (!solid) continue;  // a node that he felled on the way
        const Bounds bounds = solid->WorldBounds();
        for (const float x : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                const Vec3 outwards = Normalized(Vec3(x, 0, z));
                const Vec3 tip = Flat(bounds.center) + Vec3(x, 0, z) * bounds.Extents();
                if (std::abs(tip.x) > 30 || std::abs(tip.z) > 30) continue;
                // Met square on and a few degrees either side of it; then pushed along each face, and away from the
                // solid along the line of each.
                for (const auto& [skew, away] : Meetings(x, z)) {
                    PlaceAt(tip + outwards * 1.5f);
                    Steer(Turned(-outwards, skew));
                    Advance(0.6);
                    const Vec3 met = Body().Position();
                    if (Distance(Flat(met), tip) > 0.6f) continue;  // something else stood in the way
                    if (!Approximately(mover->Travel(met, away * 0.5f), met + away * 0.5f)) continue;
                    if (!solid) break;
                    ++corners;
                    Steer(away);
                    Advance(0.75);
                    EXPECT_GT(Dot(Body().Position() - met, away), 1.0f)
                        << GetParam() << " " << solid->GetSceneObject().Name() << " at (" << tip.x << ", " << tip.z
                        << ") met " << skew << " degrees off square, pushed (" << away.x << ", " << away.z << ")";
                }
            }
        }
    }
    EXPECT_GT(corners, 20) << "the hero met too few corners for this to show anything";
}

// Pushed along any face at 30, 45 and 70 degrees from head-on, he keeps going along it, ruins included.
TEST_P(SlidingTest, AHeroPushedAtAFaceSlidesAlongIt) {
    LeaveRuins();

    int faces = 0;
    for (const Ref<BoxCollider>& solid : Solids()) {
        if (!solid) continue;  // a node that he felled on the way
        const Bounds bounds = solid->WorldBounds();
        for (const Vec3& outwards : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
            const Vec3 along = Cross(outwards, UP);
            const Vec3 middle = Flat(bounds.center) + outwards * std::abs(Dot(bounds.Extents(), outwards));
            if (std::abs(middle.x) > 30 || std::abs(middle.z) > 30) continue;
            for (const float degrees : {30.0f, 45.0f, 70.0f, -30.0f, -45.0f, -70.0f}) {
                const Vec3 lean = along * Sign(degrees);
                const float turn = glm::radians(std::abs(degrees));
                PlaceAt(middle + outwards * 1.5f);
                const Vec3 start = Body().Position();
                Steer(-outwards * std::cos(turn) + lean * std::sin(turn));
                Advance(1.2);
                if (!solid) break;
                ++faces;
                EXPECT_GT(Dot(Body().Position() - start, lean), 1)
                    << GetParam() << " " << solid->GetSceneObject().Name() << " " << degrees;
            }
        }
    }
    EXPECT_GT(faces, 100);
}

INSTANTIATE_TEST_SUITE_P(Levels, SlidingTest, testing::Values("meadow", "frost", "dunes"));

}  // namespace
}  // namespace game

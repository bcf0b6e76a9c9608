#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/system/time.h"
#include "game/ai/hero_ai.h"
#include "game/buildings/tower_defense.h"
#include "game/buildings/tower_defense_data.h"
#include "game/hero/character_entity.h"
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
        // The towers shoot at nothing, and over the minutes of virtual time that these tests take, the soldiers who
        // march on would fell the player's: the match would end with him lost, and his hero would stand still.
        Content::Load<HealthData>("data/buildings/tower/player_health")->startHp = 1000000;
        const auto all = Content::Load<LevelDataSet>("data/match/levels/all");
        for (const auto& level : std::vector(all->List())) {
            if (level->scene.ScenePath() != fmt::format("scenes/levels/{}", GetParam())) all->Remove(level);
        }
    }

    void SetUp() override {
        ShippedMatchTest::SetUp();
        StartMatch();
        for (int army = RIVAL; army < 4; ++army) {
            // Bots that neither fight nor plan, so that nothing but the player's hero moves.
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

    /// The solids of the quarter in front of the player's base, of its base and of the middle, or of all the arena.
    static std::vector<Ref<BoxCollider>> Solids(bool everywhere = false) {
        std::vector<Ref<BoxCollider>> solids;
        for (const auto& box : FindComponents<BoxCollider>()) {
            const Bounds bounds = box->WorldBounds();
            if (box->Layer() == 0 && (everywhere || (bounds.center.x < 3 && bounds.center.z < 3)) &&
                bounds.size.x < 20 && bounds.size.z < 20)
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

    /// How far the hero gets along `way` from `from`, up to `length`, before a solid stands square in his way. He
    /// slides along what he merely grazes.
    float Open(const Vec3& from, const Vec3& way, float length) const {
        std::array<RaycastHit, 8> hits;
        const float radius = Hero(PLAYER)->GetEntity()->GetEntityBehavior<CharacterEntity>()->Radius() - 0.05f;
        const int count = Physics::SphereCast({from + UP * (radius + 0.05f), way}, radius, length, hits);
        for (const RaycastHit& hit : std::span(hits.data(), count)) {
            if (hit.collider->Layer() == 0 && Dot(Flat(hit.normal), way) < -0.5f) return hit.distance;
        }
        return length;
    }

    /// The player's market and barracks as ruins, and the whole base right of his: market, barracks and tower.
    void FellBuildings() {
        LeaveRuins();
        for (const auto& building : std::vector(Content::Injected<BuildingControllerRuntimeSet>()->List())) {
            const Vec3 at = building->GetTransform().Position();
            if (!(at.x > 10 && at.z < -10)) continue;
            if (!building->Completed()) Raise(building);
            Step(2);
            building->DebugDoKill();
        }
        Advance(3);
        ASSERT_TRUE(state->IsPlaying()) << "three armies stand yet";
    }

    float Radius() const { return Hero(PLAYER)->GetEntity()->GetEntityBehavior<CharacterEntity>()->Radius(); }
    /// As fast as he goes on open ground.
    static float TopSpeed() {
        const auto data = Content::Load<CharacterMoveData>("data/hero/tuning/move");
        return data->moveMaxSpeed + data->accelFactor;
    }
    /// One fixed step of the physics, in which the hero makes one step.
    void Tread(int steps = 1) { Step(steps, Time::FIXED_STEP); }

    Ref<CharacterMover> mover;
};

/// One upright side of a solid's box, seen from outside.
struct Face {
    static Face Of(const Bounds& bounds, const Vec3& outwards) {
        const Vec3 along = Cross(outwards, UP);
        return {Flat(bounds.center) + outwards * std::abs(Dot(bounds.Extents(), outwards)), outwards, along,
                std::abs(Dot(bounds.Extents(), along))};
    }

    /// On the ground, `out` from the face and `at` along it from its middle.
    Vec3 Point(float at, float out) const { return middle + along * at + outwards * out; }
    float Along(const Vec3& point) const { return Dot(Flat(point) - middle, along); }
    float Out(const Vec3& point) const { return Dot(Flat(point) - middle, outwards); }

    Vec3 middle;
    Vec3 outwards;
    Vec3 along;
    /// Half its width.
    float half = 0;
};

/// A node is felled by the hero who leans on it, and harvesting holds him.
bool IsNode(const BoxCollider& solid) {
    const std::string& name = solid.GetSceneObject().Name();
    return name.find("Tree") != std::string::npos || name.find("Rock") != std::string::npos;
}

/// Within the arena's walls.
bool InArena(const Vec3& point) { return std::abs(point.x) < 31 && std::abs(point.z) < 31; }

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
                    // Until he touches it: pushed on, he would go round it.
                    for (int step = 0; step < 30 && Distance(Flat(Body().Position()), tip) > Radius() + 0.05f; ++step)
                        Tread();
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

/// A rival's building felled by the hero's own blows, as in a match, and the way he walks off its rubble.
struct Felling {
    const char* kind;
    std::function<bool(const BuildingController&)> is;
};

// The hero who fells a rival's market, barracks or tower and stands on its rubble walks off it whichever way the
// player pushes: left for 4 s, then up for 2 s, as a player who found himself held there once pushed in vain.
TEST_P(SlidingTest, AHeroOnTheRubbleOfARivalsFelledBuildingWalksOffIt) {
    const std::vector<Felling> fellings{
        {"market", [](const BuildingController& b) { return b.GetBuildingData()->buildingName == "Market"; }},
        {"barracks", [](const BuildingController& b) { return b.GetBuildingData()->buildingName == "Barracks"; }},
        {"tower", [](const BuildingController& b) { return bool(b.GetEntity()->GetEntityBehavior<TowerDefense>()); }},
    };
    int walks = 0;
    for (const Felling& felling : fellings) {
        // The base right of the player's.
        Ref<BuildingController> building;
        for (const auto& each : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
            const Vec3 at = each->GetTransform().Position();
            if (at.x > 10 && at.z < -10 && felling.is(*each)) building = each;
        }
        ASSERT_TRUE(building) << felling.kind;
        if (!building->Completed()) Raise(building);
        Advance(3);
        ASSERT_TRUE(building->Completed()) << felling.kind;

        const Bounds bounds = building->GetEntity()->GetComponent<BoxCollider>()->WorldBounds();
        const Vec3 middle = Flat(bounds.center);
        PlaceAt(middle - RIGHT * (bounds.Extents().x + 1.2f));
        Steer(RIGHT);
        ASSERT_TRUE(AdvanceUntil([&] { return !building->Completed(); }, 300)) << GetParam() << " " << felling.kind;
        Advance(2);
        // Three armies stand yet: the match goes on.
        ASSERT_TRUE(state->IsPlaying()) << GetParam() << " " << felling.kind;

        // He comes onto the rubble from each side and each corner, as far as it lets him, and then pushes.
        for (int side = 0; side < 8; ++side) {
            const Vec3 onto = Turned(RIGHT, side * 45.0f);
            PlaceAt(middle - onto * (Length(Flat(bounds.Extents())) + 1.2f));
            Steer(onto);
            Advance(1);
            for (const auto& [push, seconds] : {std::pair(-RIGHT, 4.0), std::pair(FORWARD, 2.0)}) {
                const Vec3 from = Body().Position();
                // As far as he can go before a neighbouring solid stands square in his way, which holds him rightly.
                const float open = Open(from, push, 1.5f * static_cast<float>(seconds));
                if (open < 1) continue;
                ++walks;
                Steer(push);
                Advance(seconds);
                EXPECT_GT(Dot(Body().Position() - from, push), open - 0.5f)
                    << GetParam() << " " << felling.kind << " come onto from side " << side << ", at (" << from.x
                    << ", " << from.z << ") pushed (" << push.x << ", " << push.z << "), open for " << open << " m";
            }
        }
    }
    EXPECT_GT(walks, 30);
}

// Between the end of a hedge, a wall of ice or a ridge and the wall of the arena, or between two solids, a hero
// pushed through the gap at a slant goes through it along the solid that he leans on.
TEST_P(SlidingTest, AHeroPushedAtASlantGoesThroughAGapBesideASolid) {
    int gaps = 0;
    for (const Ref<BoxCollider>& solid : Solids(true)) {
        // A node is felled by the hero who leans on it, and harvesting holds him.
        if (!solid || solid->GetSceneObject().Name().find("Tree") != std::string::npos ||
            solid->GetSceneObject().Name().find("Rock") != std::string::npos)
            continue;
        const Bounds bounds = solid->WorldBounds();
        for (const Vec3& outwards : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
            const float reach = std::abs(Dot(bounds.Extents(), outwards));
            const Vec3 end = Flat(bounds.center) + outwards * reach;
            // The gap beyond that end: open for the hero's width, and closed within 9 m, as by the wall in the dunes.
            const auto hit = Physics::Raycast({end + outwards * 0.05f + UP, outwards}, 9);
            if (!hit) continue;
            const float width = hit->distance + 0.05f;
            if (width < 1.3f) continue;
            const Vec3 across = Cross(outwards, UP);
            for (const float sign : {1.0f, -1.0f}) {
                const Vec3 along = across * sign;
                const float flank = std::abs(Dot(bounds.Extents(), across));
                const Vec3 entry = end + outwards * (width / 2) - along * std::max(flank - 0.6f, 0.0f);
                // Degrees from head-on: into the end of the solid, then into the far side of the gap.
                for (const float degrees : {30.0f, 45.0f, 70.0f, -30.0f, -45.0f, -70.0f}) {
                    PlaceAt(entry);
                    if (Distance(Flat(Body().Position()), entry) > 0.1f) break;  // no room to stand
                    const Vec3 into = degrees > 0 ? -outwards : outwards;
                    const float turn = glm::radians(std::abs(degrees));
                    Steer(into * std::cos(turn) + along * std::sin(turn));
                    Advance(3);
                    ++gaps;
                    EXPECT_GT(Dot(Body().Position() - entry, along), 2 * flank + 1)
                        << GetParam() << " " << solid->GetSceneObject().Name() << " gap " << width << " m beyond ("
                        << end.x << ", " << end.z << ") at " << degrees;
                }
            }
        }
    }
    EXPECT_GT(gaps, 0);
}

// Pushed at a slant into any face of anything on the level, ruins and rubble included, in its middle or near an end,
// he slides along it at least as fast as the push leads along it: a wall takes only the part that leads into it.
TEST_P(SlidingTest, AHeroPushedAtASlantIntoAnyFaceSlidesAlongItAtLeastAsFastAsThePushLeadsAlongIt) {
    FellBuildings();
    const float radius = Radius();
    const float top = TopSpeed();
    int slides = 0;
    for (const Ref<BoxCollider>& solid : Solids(true)) {
        for (const Vec3& outwards : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
            if (!solid) break;  // a node that he felled on the way
            const Face face = Face::Of(solid->WorldBounds(), outwards);
            for (const float lean : {1.0f, -1.0f}) {
                // From the far end, the middle, and near the end that he leans to, where the last of him still meets
                // the face.
                for (const float at : {-face.half + 0.2f, 0.0f, face.half - 0.2f}) {
                    for (const float degrees : {20.0f, 45.0f, 70.0f}) {
                        const Vec3 start = face.Point(at * lean, radius + 0.4f);
                        if (!solid || !InArena(start)) break;
                        PlaceAt(start);
                        if (Distance(Flat(Body().Position()), start) > 0.05f) break;  // no room to stand
                        const float turn = glm::radians(degrees);
                        const Vec3 push = -outwards * std::cos(turn) + face.along * lean * std::sin(turn);
                        // How far he may go along the face before something else stands in his way.
                        const Vec3 touch = face.Point(at * lean, radius + 0.01f);
                        const float open = Open(touch, face.along * lean, face.half * 2 + 1);
                        Steer(push);
                        std::optional<std::pair<int, float>> first;
                        std::pair<int, float> last;
                        for (int step = 0; step < 60 && solid; ++step) {
                            Tread();
                            const Vec3 here = Body().Position();
                            const float along = face.Along(here) * lean;
                            const bool touching = face.Out(here) < radius + 0.03f && std::abs(along) < face.half;
                            if (!touching || along - face.Along(touch) * lean > open - 0.3f) {
                                if (first) break;
                                continue;
                            }
                            if (!first) first = {step, along};
                            last = {step, along};
                        }
                        if (!solid || !first || last.first - first->first < 4) continue;
                        ++slides;
                        const float speed =
                            (last.second - first->second) / (Time::FIXED_STEP * (last.first - first->first));
                        EXPECT_GT(speed, 0.97f * top * std::sin(turn))
                            << GetParam() << " " << solid->GetSceneObject().Name() << " face (" << outwards.x << ", "
                            << outwards.z << ") from (" << start.x << ", " << start.z << ") " << degrees
                            << " degrees off square, leaning (" << face.along.x * lean << ", " << face.along.z * lean
                            << ")";
                    }
                }
            }
        }
    }
    EXPECT_GT(slides, 200);
}

// Pushed square into a face near its end, where his body stands past the end by more than a small part of his
// radius, he goes round it; only a push square into the middle of a face stops him.
TEST_P(SlidingTest, AHeroPushedSquareIntoAFaceNearItsEndGoesRoundItAndStopsOnlyInItsMiddle) {
    FellBuildings();
    const float radius = Radius();
    int rounds = 0;
    int stops = 0;
    for (const Ref<BoxCollider>& solid : Solids(true)) {
        for (const Vec3& outwards : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
            if (!solid) break;
            const Face face = Face::Of(solid->WorldBounds(), outwards);
            for (const float end : {1.0f, -1.0f}) {
                // Past the end by a third of his radius, by most of it, and with his middle past it.
                for (const float past : {0.35f, 0.8f, 1.2f}) {
                    const float at = end * (face.half - radius + past * radius);
                    const Vec3 start = face.Point(at, radius + 0.3f);
                    const Vec3 beyond = face.Point(end * (face.half + radius + 0.05f), radius + 0.3f);
                    if (!solid || !InArena(start)) break;
                    // The way round and on must be open.
                    if (Open(start, face.along * end, Distance(start, beyond)) < Distance(start, beyond) ||
                        Open(beyond, -outwards, 2.5f) < 2.5f)
                        continue;
                    PlaceAt(start);
                    if (Distance(Flat(Body().Position()), start) > 0.05f) continue;
                    Steer(-outwards);
                    Advance(1.2);
                    if (!solid) break;
                    ++rounds;
                    EXPECT_GT(Dot(Body().Position() - start, -outwards), 1.5f)
                        << GetParam() << " " << solid->GetSceneObject().Name() << " face (" << outwards.x << ", "
                        << outwards.z << ") past its end by " << past << " of his radius, from (" << start.x << ", "
                        << start.z << ")";
                }
            }
            if (!solid) break;
            const std::string name = solid->GetSceneObject().Name();
            if (face.half < 2 * radius || IsNode(*solid)) continue;
            const Vec3 start = face.Point(0, radius + 0.3f);
            if (!InArena(start)) continue;
            PlaceAt(start);
            if (Distance(Flat(Body().Position()), start) > 0.05f) continue;
            Steer(-outwards);
            Advance(1);
            if (!solid) break;
            ++stops;
            EXPECT_LT(std::abs(face.Along(Body().Position())), 0.05f)
                << GetParam() << " " << name << " face (" << outwards.x << ", " << outwards.z
                << ") pushed square in its middle";
            EXPECT_LT(face.Out(Body().Position()), radius + 0.1f) << GetParam() << " " << name;
        }
    }
    EXPECT_GT(rounds, 100);
    EXPECT_GT(stops, 30);
}

// Pushed along a face past its end, and then along the next face as he rounds the corner in touch with it, he goes
// on along that face: the push into the first face no longer counts as one once he is past it.
TEST_P(SlidingTest, AHeroPushedAlongAFacePastItsCornerGoesOnAlongTheNext) {
    FellBuildings();
    const float radius = Radius();
    int corners = 0;
    for (const Ref<BoxCollider>& solid : Solids(true)) {
        for (const Vec3& outwards : {RIGHT, -RIGHT, FORWARD, -FORWARD}) {
            if (!solid) break;
            const Face face = Face::Of(solid->WorldBounds(), outwards);
            if (face.half < 0.8f || IsNode(*solid)) continue;
            for (const float end : {1.0f, -1.0f}) {
                const Vec3 start = face.Point(end * (face.half - 0.6f), radius + 0.3f);
                const Vec3 corner = face.Point(end * (face.half + radius), radius + 0.01f);
                if (!solid || !InArena(start) || Open(start, face.along * end, 1.5f) < 1.5f ||
                    Open(corner, -outwards, 2.5f) < 2.5f)
                    continue;
                // Square into the face, so that he touches it, then along it until his middle is past its end.
                PlaceAt(start);
                Steer(-outwards);
                Advance(0.4);
                Steer(face.along * end);
                for (int step = 0; step < 50 && face.Along(Body().Position()) * end < face.half + 0.02f; ++step)
                    Tread();
                const Vec3 past = Body().Position();
                if (!solid || face.Along(past) * end < face.half || face.Out(past) > radius + 0.1f) continue;
                ++corners;
                Steer(-outwards);
                Advance(0.8);
                EXPECT_GT(Dot(Body().Position() - past, -outwards), 2.5f)
                    << GetParam() << " " << solid->GetSceneObject().Name() << " face (" << outwards.x << ", "
                    << outwards.z << ") rounded at (" << past.x << ", " << past.z << ")";
            }
        }
    }
    EXPECT_GT(corners, 20);
}

INSTANTIATE_TEST_SUITE_P(Levels, SlidingTest, testing::Values("meadow", "frost", "dunes"));

}  // namespace
}  // namespace game

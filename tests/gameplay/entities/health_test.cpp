/*
 * Follows hits and heals from a Health component through the HpUpdateEvent and DeathEvent channels
 * to the parts of the entity that listen, up to the bars and numbers on screen. Channels are
 * shared but keyed by entity, so a Witness on a child hears its own knight and not a neighbour.
 * SpawnKnight gives 100 HP and lets a frame pass before a test deals damage. The remaining cases
 * cover a part that turns with the camera and a listener component wired up in JSON.
 */
#include "gameplay/entities/health.h"

#include "engine/render/camera.h"

#include "gameplay/entities/hit_effects_ui.h"
#include "gameplay/events/game_event_listener.h"
#include "gameplay/widgets/tweened_progress_bar.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

// Records what reaches one part of an entity. It sits on a child while Health sits on the root, so
// whatever it records has crossed from one object to another.
struct Witness : EntityBehavior {
    static void Describe(Type<Witness>& type) { type.Name("Witness").Base<EntityBehavior>(); }

    void OnCreated() override {
        EntityBehavior::OnCreated();
        Listen(Content::Injected<HpUpdateEvent>(), &Witness::OnHp);
        Listen(Content::Injected<DeathEvent>(), &Witness::OnDeath);
    }
    void OnHp(Ref<EntityBehavior>, int delta) { deltas.push_back(delta); }
    void OnDeath() { ++deaths; }

    std::vector<int> deltas;
    int deaths = 0;
};

class HealthTest : public GameplayTest {
protected:
    // Without this the JSON in SpawnKnight could not name Witness; the base call keeps the core
    // and gameplay types which the same JSON uses.
    void RegisterTypes(TypeRegistry& types) override {
        GameplayTest::RegisterTypes(types);
        types.Add<Witness>();
    }

    // `moreChildren` follows the Eye entry directly, so a non-empty value must begin with a comma.
    Ref<SceneObject> SpawnKnight(const std::string& moreChildren = "") {
        const auto knight = Spawn(R"({"components": {"Entity": {}, "Health": {"_healthData": {"startHp": 100}}},
                                      "children": {"Eye": {"components": {"Witness": {}}})" +
                                  moreChildren + "}}");
        Step();
        return knight;
    }
};

TEST_F(HealthTest, HitsAndHealsReachOnlyTheirOwnEntity) {
    const auto knight = SpawnKnight();
    const auto bystander = SpawnKnight();
    const auto health = knight->GetComponent<Health>();

    health->DecrementHp(30, {}, {});
    // From 70 HP, a heal of 50 stops at 100 and is announced as 30, the amount really gained. A
    // heal at full health changes nothing and returns false.
    EXPECT_TRUE(health->Heal(50));
    EXPECT_FALSE(health->Heal(1));
    // A hit is announced in full, -180, even though only 100 HP were left. Once dead, the knight
    // takes neither hits nor heals and sends no further events.
    health->DecrementHp(180, {}, {});
    health->DecrementHp(5, {}, {});
    EXPECT_FALSE(health->Heal(1));

    EXPECT_EQ(health->CurrentHp(), 0);
    EXPECT_THAT(At<Witness>(knight, "Eye")->deltas, ElementsAre(-30, 30, -180));
    EXPECT_EQ(At<Witness>(knight, "Eye")->deaths, 1);
    EXPECT_THAT(At<Witness>(bystander, "Eye")->deltas, IsEmpty());
}

TEST_F(HealthTest, AKillingBlowDealtByAListenerIsAnnouncedOnce) {
    const auto knight = SpawnKnight();
    const auto health = knight->GetComponent<Health>();
    // The listener strikes again from inside the announcement of the first hit: 100 falls to 99,
    // then to 0 in the nested call. Its own announcement calls the listener once more, and that
    // hit on a dead knight must do nothing, or the calls would not end. Back in the outer call the
    // HP is 0 as well, and death must not be announced again.
    Content::Injected<HpUpdateEvent>()->AddEventListener(*health,
                                                         {health, [](Health& self) { self.DecrementHp(500, {}, {}); }});
    health->DecrementHp(1, {}, {});
    EXPECT_EQ(At<Witness>(knight, "Eye")->deaths, 1);
}

TEST_F(HealthTest, ThePartsOfAnEntityAreOneAndLeaveNoKeyBehind) {
    const auto knight = SpawnKnight();
    const auto entity = knight->GetComponent<Entity>();
    const auto health = entity->GetEntityBehavior<Health>();
    const auto witness = entity->GetEntityBehavior<Witness>();

    // Parts are found by exact type, so the base class matches none of them.
    EXPECT_FALSE(entity->GetEntityBehavior<EntityBehavior>());
    EXPECT_TRUE(SameEntity(health, witness));
    // Two parts share an entity yet are not equal: SameEntity compares the owner, Equals the part
    // itself.
    EXPECT_FALSE(health->Equals(witness.Get()));
    EXPECT_EQ(witness->EntityID(), knight->InstanceId());

    const auto channel = Content::Injected<DeathEvent>();
    // Triggering happens often during play, so passing an event to its listeners must not
    // allocate.
    EXPECT_EQ(CountAllocations([&] { channel->Trigger(*health, {}, {}); }), 0);
    Destroy(knight);
    Step();
    // A key left behind by a destroyed entity would make the channel grow with each one spawned.
    EXPECT_EQ(channel->KeyCount(), 0u);

    // A behavior with no entity above it logs one problem instead of failing.
    Make<Witness>("Foo");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("EntityBehavior Foo => parent entity not found")));
}

TEST_F(HealthTest, ABarTurnsTheWayTheCameraLooksWhereverItsBearerFaces) {
    const auto camera = Spawn<Camera>(R"({"tag": "MainCamera", "position": [0, 20, -14], "rotation": [55, 0, 0],
        "components": {"Camera": {}}})");
    // The bearer is turned by 130 degrees, so a bar that merely inherited its rotation would point
    // elsewhere. The bar must take the camera's forward direction, which is not the same as
    // pointing at the camera.
    const auto bearer = Spawn(R"({"rotation": [0, 130, 0], "children": {"Bar": {"components": {"FacingCam": {}}}}})");
    Step();
    const Vec3 facing = bearer->GetTransform().Child(0).Forward();
    EXPECT_NEAR(glm::distance(facing, camera->GetTransform().Forward()), 0, 1e-4f);
}

TEST_F(HealthTest, AListenerComponentPassesAChannelOnWhileEnabled) {
    Content::Define("bell", R"({"type": "Events.GameEvent"})");
    const auto root = Spawn(R"({"children": {"Lamp": {}}, "components": {"GameEventListener":
        {"ludexEvent": [{"target": "@Lamp", "method": "SetActive", "argument": false}]}}})");
    SceneObject& lamp = root->GetTransform().Child(0).GetSceneObject();
    const auto bell = Content::Load<GameEvent<>>("bell");

    bell->Trigger();
    EXPECT_FALSE(lamp.IsActiveSelf());
    // Switched on again by hand, so that a second ring passed on by the disabled component would
    // be seen.
    lamp.SetActive(true);
    root->GetComponent<GameEventListener>()->SetEnabled(false);
    bell->Trigger();
    EXPECT_TRUE(lamp.IsActiveSelf());
}

TEST_F(HealthTest, TheBarShowsALossAtOnceAndItsTrailFollows) {
    const auto knight = SpawnKnight(R"(, "Bar": {
        "components": {"RectTransform": {"size": [300, 20]}, "CanvasGroup": {"alpha": 0}, "HpBar": {"_progressBar": "@", "_hpText": "@Number"},
                       "TweenedProgressBar": {"_background": "@", "_instantProgress": "@Trail", "_tweenedProgress": "@Fill"}},
        "children": {"Trail": {"components": {"RectTransform": {}}}, "Fill": {"components": {"RectTransform": {}}},
                     "Number": {"components": {"RectTransform": {}, "Text": {}}}}})");
    const auto health = knight->GetComponent<Health>();
    // Fill comes first, Trail second. The bar is 300 wide for 100 HP, so one point is 3 units.
    const auto widths = [&] {
        return Vec2(At<RectTransform>(knight, "Bar/Fill")->Size().x, At<RectTransform>(knight, "Bar/Trail")->Size().x);
    };

    health->DecrementHp(50, {}, {});
    Advance(0.15);
    // On a loss Fill drops at once to 150 and Trail holds 300 for a while before joining it.
    EXPECT_EQ(widths(), Vec2(150, 300));
    EXPECT_EQ(At<Text>(knight, "Bar/Number")->GetText(), "50");
    EXPECT_EQ(At<CanvasGroup>(knight, "Bar")->Alpha(), 1);
    Advance(0.3);
    EXPECT_EQ(widths(), Vec2(150, 150));

    health->Heal(25);
    // On a gain the roles swap: Trail jumps to 225 at once, with no frame passed, and Fill is
    // still at 150.
    EXPECT_EQ(widths(), Vec2(150, 225));
    // Takes the last 75 HP. The bar, which the first hit made visible, must be hidden again after
    // death.
    health->DecrementHp(75, {}, {});
    Advance(0.5);
    EXPECT_EQ(At<CanvasGroup>(knight, "Bar")->Alpha(), 0);
}

TEST_F(HealthTest, DamageNumbersAreFewStandApartAndComeBack) {
    Content::Define("number", R"({"active": false, "components": {"RectTransform": {}, "CanvasGroup": {}, "Text": {},
        "HitEffectUI": {"_text": "@", "_heightCurve": [[0, 0], [1, 4]]}}})");
    const auto knight =
        SpawnKnight(R"(, "Hits": {"components": {"HitEffectsUI": {"_hitEffects": ["@A", "@B", "@C", "@D"]}},
        "children": {"A": {"template": "number"}, "B": {"template": "number"}, "C": {"template": "number"},
                     "D": {"template": "number"}}})");
    const auto health = knight->GetComponent<Health>();
    // Relies on inactive children being left out of the search, so only the numbers on show are
    // listed.
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& text : knight->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    };
    const auto numbers = [&] {
        std::vector<Vec3> at;
        for (const char* name : {"Hits/A", "Hits/B", "Hits/C", "Hits/D"})
            at.push_back(At<Transform>(knight, name)->Position());
        return at;
    };

    // A crowd lands many blows at once: no two numbers may start inside each other's room, or "9" and "29" read as
    // "929".
    for (const int hit : {9, 29, 3, 4, 5}) health->DecrementHp(hit, {}, {});
    Step();
    // There are four slots, so the fifth blow gets no number, and those already showing are kept.
    EXPECT_THAT(shown(), ElementsAre("9", "29", "3", "4"));
    const std::vector<Vec3> start = numbers();
    for (size_t i = 0; i < start.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const Vec3 apart = glm::abs(start[i] - start[j]);
            // Being apart along one axis is enough: numbers side by side may share a height, and
            // stacked ones may share an x.
            EXPECT_TRUE(apart.x >= 1.2f || apart.y >= 0.9f) << i << " and " << j << " overlap";
        }
    // The first two drift away from each other.
    const float middle = knight->GetTransform().Position().x;
    Advance(0.5);
    // A negative product means that the two are on opposite sides of the knight.
    EXPECT_LT((numbers()[0].x - middle) * (numbers()[1].x - middle), 0);
    EXPECT_GT(std::abs(numbers()[0].x - numbers()[1].x), std::abs(start[0].x - start[1].x));

    Advance(1.6);
    // The hits left 50 HP, so this heal does take effect, and still no number may appear for it.
    health->Heal(1);
    EXPECT_THAT(shown(), IsEmpty());
    // Every slot has been used by now, so this number can only show if a finished one is free
    // again.
    health->DecrementHp(4, {}, {});
    EXPECT_THAT(shown(), ElementsAre("4"));
}

}  // namespace
}  // namespace gameplay

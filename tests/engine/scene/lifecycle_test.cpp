/*
 * Checks when the engine calls the hooks of components and how long objects, references, routines,
 * events and scenes live. Probes write each hook they hear into a diary kept by the engine, and a
 * test compares that diary with the order it expects. A test can also tie a reaction to an entry,
 * which then runs inside the hook itself, where destroying or creating things is hardest for the
 * engine. Reading the diary empties it, so each comparison covers what happened since the last
 * one.
 */
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Lives in a slot of the engine, so probes and tests reach the same one without passing it around.
struct Diary {
    std::vector<std::string> entries;
    /// Runs after the entry of that name has been written.
    std::map<std::string, std::function<void()>> reactions;
};

class Probe : public Component {
public:
    static void Describe(Type<Probe>& type) { type.Name("Test.Probe").Field("other", &Probe::other); }

    Ref<Probe> other;

    void Note(const std::string& hook) {
        Diary& diary = Engine::Slot<Diary>();
        diary.entries.push_back(Name() + " " + hook);
        // The reaction is taken out of the map before it runs. So it runs once, it may add
        // reactions itself, and a hook it sets off cannot call it again.
        if (auto reaction = diary.reactions.extract(diary.entries.back())) reaction.mapped()();
    }

    // Has no end of its own: it notes one number a frame until the routine is stopped or its
    // object goes.
    Routine Count() {
        for (int i = 0;; ++i) {
            Note("count " + std::to_string(i));
            co_await NextFrame();
        }
    }

protected:
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void Update() override { Note("update"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnQuit() override { Note("quit"); }
};

// Its negative order puts it before plain probes, even those made earlier.
class EarlyProbe : public Probe {
public:
    static void Describe(Type<EarlyProbe>& type) { type.Name("Test.EarlyProbe").Base<Probe>().ExecutionOrder(-5); }
};

class Countable {
public:
    virtual ~Countable() = default;
    virtual int Count() const = 0;
};

// Only Probe is named as a base to the engine. Countable is known to C++ alone, and a lookup by it
// has to work all the same.
class CountingProbe : public Probe, public Countable {
public:
    static void Describe(Type<CountingProbe>& type) { type.Name("Test.CountingProbe").Base<Probe>(); }

    int Count() const override { return 3; }
};

class StepCounter : public Component {
public:
    int steps = 0;

private:
    // Counts a step only if the time it reports is the fixed step, so a wrong delta shows as a
    // missing step.
    void FixedUpdate() override { steps += Time::Delta() == Time::FIXED_STEP; }
};

class LifecycleTest : public EngineTest {
protected:
    // Makes the types known by name, which the JSON given to Spawn relies on.
    void RegisterTypes(TypeRegistry& types) override { types.Add<Probe, EarlyProbe, CountingProbe>(); }

    // Hands over the entries and leaves an empty diary, but keeps the reactions that are still
    // waiting.
    static std::vector<std::string> Heard() { return std::exchange(Engine::Slot<Diary>().entries, {}); }
    static void When(const std::string& entry, std::function<void()> reaction) {
        Engine::Slot<Diary>().reactions[entry] = std::move(reaction);
    }

    // The step brings the probe through its start and first update, and those entries are dropped,
    // so a test begins with a probe that is already running.
    Ref<Probe> Started(const std::string& name, const Ref<Transform>& parent = {}) {
        const Ref<Probe> probe = Make<Probe>(name, parent);
        Step();
        Heard();
        return probe;
    }
};

TEST_F(LifecycleTest, HooksRunByExecutionOrderAndThenByAge) {
    const auto root = Spawn(R"({"children": {
        "a": {"components": {"Probe": {}}},
        "off": {"components": {"Probe": {"enabled": false}}},
        "hidden": {"active": false, "components": {"Probe": {}}},
        "early": {"components": {"EarlyProbe": {}}}}})");
    // A disabled component is created but not activated. One on an inactive object hears nothing,
    // not even its end further down.
    EXPECT_THAT(Heard(), ElementsAre("early created", "a created", "off created", "early activated", "a activated"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("early started", "a started", "early update", "a update"));

    Destroy(root);
    // Destruction waits for the end of the frame, so the root is still there and its probes update
    // once more. All are deactivated, by execution order, before the first is destroyed, and
    // destruction follows the order of the tree instead.
    EXPECT_TRUE(root);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("early update", "a update", "early deactivated", "a deactivated", "a destroyed",
                                     "off destroyed", "early destroyed"));
    EXPECT_FALSE(root);
}

TEST_F(LifecycleTest, ComingBackKeepsOnesPlaceInTheOrder) {
    const auto a = Started("a");
    Started("b");
    a->SetEnabled(false);
    Step();
    a->SetEnabled(true);
    Step();
    // Activation runs at once within the call, and there is no second start. The probe updates
    // before b again instead of joining the end of the line.
    EXPECT_THAT(Heard(), ElementsAre("a deactivated", "b update", "a activated", "a update", "b update"));
}

// In each round one hook of the actor disables and destroys another object, makes a child below
// the actor, and then switches off and destroys the actor itself. Whichever hook it is, nothing
// may survive or be told of its end twice.
TEST_F(LifecycleTest, AnyHookMayDestroyDisableAndCreate) {
    for (const std::string hook :
         {"created", "activated", "started", "update", "count 1", "deactivated", "destroyed"}) {
        SCOPED_TRACE(hook);
        const auto victim = Started("victim");
        Ref<Probe> child;
        When("actor " + hook, [&] {
            // In the later hooks the actor is inactive already, and a plain search would miss it.
            const Ref<SceneObject> self = FindSceneObject("actor", Inactive::INCLUDE);
            victim->SetEnabled(false);
            Destroy(victim->GetSceneObject());
            child = Make<Probe>("child", self->GetTransform());
            self->SetActive(false);
            Destroy(self);
        });
        const auto actor = Make<Probe>("actor");
        // Works even if the actor destroyed itself while it was being made, as it stays until the
        // step.
        actor->StartRoutine(actor->Count());
        Step();
        // Hooks such as the deactivation come only when the actor goes, so an actor still alive is
        // destroyed here to bring them about.
        if (actor) Destroy(actor->GetSceneObject());
        Step();

        // The child is dead by now, but its reference remembers having been set, which proves that
        // the reaction ran.
        EXPECT_TRUE(child.WasSet());
        EXPECT_FALSE(actor || victim || child);
        const auto heard = Heard();
        const auto count = [&](const std::string& entry) { return std::ranges::count(heard, entry); };
        EXPECT_EQ(count("victim destroyed"), 1);
        EXPECT_EQ(count("actor destroyed"), 1);
        // Compared with each other rather than with 1, because an actor that switches itself off
        // on creation may not be activated at all.
        EXPECT_EQ(count("actor activated"), count("actor deactivated"));
        EXPECT_EQ(count("child created"), count("child destroyed"));
    }
}

TEST_F(LifecycleTest, TheDyingCanReadEachOtherAndRescueAChild) {
    const auto first = Started("first");
    const auto second = Started("second");
    const auto passenger = Started("passenger", second->GetTransform());
    When("second destroyed", [&] {
        // The first object has had its own last hook by now but can still be read, as both go in
        // the same step.
        EXPECT_EQ(first->Name(), "first");
        // Moving the passenger out from under its dying parent has to take it off the list of what
        // is destroyed.
        passenger->GetTransform().SetParent({});
    });
    Destroy(first->GetSceneObject());
    Destroy(second->GetSceneObject());
    Step();
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(passenger->IsActiveAndEnabled());
}

// A probe that throws on creation is switched off, and one that throws in its update does not keep
// the next from updating. Each problem is logged with the path of the object and the component.
TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    When("broken created", [] { throw ArgumentError("Missing _thing"); });
    When("a update", [] { throw Error("oops"); });
    const auto broken = Make<Probe>("broken", SceneObject::Create("Level")->GetTransform());
    Make<Probe>("a");
    Make<Probe>("b");
    Step();
    EXPECT_FALSE(broken->IsEnabled());
    EXPECT_EQ(Heard().back(), "b update");
    EXPECT_THAT(TakeProblems(), ElementsAre("Level/broken:Probe: Missing _thing", "a:Probe: oops"));
}

TEST_F(LifecycleTest, AStaleRefIsNeverTakenForItsSuccessor) {
    const auto old = Started("old");
    // The reference is used as a key while its object lives and looked up after its death, so
    // dying must not change how it compares.
    const std::map<Ref<Probe>, int> scores{{old, 7}};
    const Callback<> callback{old, [](Probe& probe) { probe.Note("called"); }};
    Destroy(old->GetSceneObject());
    Step();
    const auto successor = Started("successor");

    // A callback whose target is gone does nothing, while using the reference directly throws.
    callback();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(old);
    EXPECT_NE(old, successor);
    EXPECT_EQ(scores.at(old), 7);
    EXPECT_THROW(old->Name(), DeadReferenceError);
}

TEST_F(LifecycleTest, AnEventCallsTheListenersItHadWhenItBegan) {
    const auto a = Started("a");
    const auto b = Started("b");
    Event<const std::string&> event;
    for (const auto& probe : {a, b, a}) event.AddListener({probe, &Probe::Note});
    // The same listener was added twice, and this removes one of the two, the later one: a is
    // still called before b.
    event.RemoveListener({a, &Probe::Note});
    // b is removed while "one" is under way and still hears it, since the call keeps to the
    // listeners it began with. Only "two" passes it by.
    When("a one", [&] { event.RemoveListener({b, &Probe::Note}); });
    event.Invoke("one");
    event.Invoke("two");
    EXPECT_THAT(Heard(), ElementsAre("a one", "b one", "a two"));
}

TEST_F(LifecycleTest, ACopysInnerReferencesPointIntoTheCopy) {
    const auto outsider = Started("outsider");
    const auto original = Spawn<Probe>(R"({"components": {"Probe": {"other": "@inner"}},
                                           "children": {"inner": {"components": {"Probe": {}}}}})");
    // Points out of the tree that will be copied, so the copy has to keep this reference as it is.
    original->other->other = outsider;
    // Set only after the original was spawned, so it answers to the copy. Outsider, original and
    // inner come first, which makes the copy number 3. It has to be in place before its first hook
    // runs.
    When("Object created", [] { EXPECT_EQ(FindComponents<Probe>().at(3)->GetTransform().Position(), Vec3(1, 2, 3)); });

    const auto copy = Instantiate(original, {.position = Vec3(1, 2, 3)});
    // The copy's reference leads to its own inner object, not to that of the original.
    EXPECT_EQ(copy->other->GetTransform().Parent(), &copy->GetTransform());
    EXPECT_EQ(copy->other->other, outsider);
}

TEST_F(LifecycleTest, ARoutineEndsWithItsObjectButNotWithItsComponentDisabled) {
    const auto probe = Started("p");
    probe->SetEnabled(false);
    const RoutineHandle routine = probe->StartRoutine(probe->Count());
    Step();
    // A routine runs up to its first wait as soon as it is started, so "count 0" comes before the
    // step.
    EXPECT_THAT(Heard(), ElementsAre("p deactivated", "p count 0", "p count 1"));
    probe->GetSceneObject().SetActive(false);
    // Switching the object off ends the routine for good, even if it is on again before the next
    // frame. The probe itself is disabled, so it has nothing to say of either change.
    probe->GetSceneObject().SetActive(true);
    Step();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(LifecycleTest, ARoutineMayStopItself) {
    const auto probe = Started("p");
    probe->SetEnabled(false);
    const RoutineHandle routine = probe->StartRoutine(probe->Count());
    // Tied to the second count because the first is written inside StartRoutine, before the handle
    // exists.
    When("p count 1", [&] { routine.Stop(); });
    Step(3);
    EXPECT_EQ(Heard().back(), "p count 1");
}

Routine Fail() {
    co_await WaitForSeconds(1);
    throw Error("inner");
}

// Takes the reference by value, so the routine holds its own copy across the waits.
Routine WaitThenFail(Ref<Probe> probe) {
    co_await WaitForRealSeconds(1);
    probe->Note("real");
    co_await Fail();
    probe->Note("unreachable");
}

TEST_F(LifecycleTest, RoutinesWaitOnTheirOwnClockAndPassOnFailures) {
    const auto probe = Started("p");
    probe->SetEnabled(false);
    Time::SetScale(0);
    probe->StartRoutine(WaitThenFail(probe));
    // 59 frames are just short of one real second. The next one ends the first wait although the
    // game's time stands still.
    Step(59);
    EXPECT_THAT(Heard(), ElementsAre("p deactivated"));
    // The second wait runs on game time and gets nowhere at scale 0, however many frames pass.
    Step(200);
    Time::SetScale(2);
    // At double speed the one second takes 30 frames, so the failure is due in the step after
    // these 29. It passes through the outer routine, which therefore ends before its last note,
    // and is logged once.
    Step(29);
    EXPECT_THAT(TakeProblems(), IsEmpty());
    Step();
    EXPECT_THAT(Heard(), ElementsAre("p real"));
    EXPECT_THAT(TakeProblems(), ElementsAre("p:Probe: inner"));
}

TEST_F(LifecycleTest, FixedStepsKeepPaceAndALongFrameIsCut) {
    const auto counter = Make<StepCounter>();
    Advance(10);
    // 10 s make 500 steps, so a step is 0.02 s.
    EXPECT_EQ(counter->steps, 500);
    Step(1, 60);
    // A single frame of 60 s gives only 16 steps more, 0.32 s, instead of 3000. Real time is not
    // cut and reaches 10 + 60.
    EXPECT_EQ(counter->steps, 516);
    EXPECT_NEAR(Time::Realtime(), 70, 1e-6);
}

TEST_F(LifecycleTest, QuittingLosesFocusSavesAndThenSaysGoodbye) {
    const auto probe = Started("p");
    GetEngine().saving.AddListener({probe, [](Probe& self) { self.Note("saving"); }});
    GetEngine().Quit();
    // Saving comes twice: on losing focus, and again after the quit hooks, so that what they
    // change is kept too.
    EXPECT_THAT(Heard(), ElementsAre("p unfocused", "p saving", "p quit", "p saving"));
}

TEST_F(LifecycleTest, ALevelComesAndGoesExceptForWhatIsKept) {
    Content::Define("level", R"({"objects": {"a": {"components": {"Probe": {"other": "@/b"}}},
                                             "b": {"components": {"Probe": {}}}}})");
    Ref<Scene> level;
    Scenes::LoadAsync("level", [&](Ref<Scene> scene) { level = scene; });
    // Loading only begins with the call: the level is there after the step, not before.
    EXPECT_FALSE(Scenes::Find("level"));
    Step();
    const auto a = level->Roots().at(0)->GetComponent<Probe>();
    const auto b = a->other;
    // Takes b out of the level, so it outlives the unloading while a does not.
    Scenes::KeepAcrossLoads(b->GetSceneObject());

    bool gone = false;
    // The callback runs when the level and its objects are already dead.
    Scenes::Unload(level, [&] { gone = !a && !level; });
    Step(2);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(b);

    // A load that fails still calls back, with a reference that was not set. The flag is true from
    // before, so it turns false only if the call comes.
    Scenes::LoadAsync("nowhere", [&](Ref<Scene> scene) { gone = scene.WasSet(); });
    Step();
    EXPECT_FALSE(gone);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("nowhere.json")));
}

TEST_F(LifecycleTest, ALookupByKindFindsWhatIsOfThatKindEveryTime) {
    const Ref<Probe> plain = Make<Probe>("plain");
    const Ref<EarlyProbe> early = Make<EarlyProbe>("early");
    const Ref<CountingProbe> counting = Make<CountingProbe>("counting");
    // Twice over: a kind of component found not to be one thing must still be found as what it is.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(plain->GetComponent<EarlyProbe>());
        EXPECT_FALSE(plain->GetComponent<Countable>());
        EXPECT_EQ(plain->GetComponent<Probe>().Get(), plain.Get());
        EXPECT_EQ(early->GetComponent<Probe>().Get(), early.Get());
        EXPECT_FALSE(early->GetComponent<Countable>());
        EXPECT_FALSE(counting->GetComponent<EarlyProbe>());
        // The probe has two bases, and the pointer has to lead to the second one for the count to
        // come out as 3.
        ASSERT_TRUE(counting->GetComponent<Countable>());
        EXPECT_EQ(counting->GetComponent<Countable>()->Count(), 3);
        EXPECT_EQ(counting->GetSceneObject().GetComponents<Probe>().size(), 1u);
        EXPECT_TRUE(early->GetSceneObject().GetComponents<CountingProbe>().empty());
    }
}

TEST_F(LifecycleTest, TransformsComposeAndRefuseNonsense) {
    Transform& parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                  "children": {"c": {"position": [0, 0, 1]}}})")
                            ->GetTransform();
    Transform& child = parent.Child(0);
    // The child's (0, 0, 1) is doubled by the scale and turned by 90 degrees to (2, 0, 0), and
    // then moved by 10.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-4));
    parent.SetPosition({0, 5, 0});
    // Leaving the parent keeps the place in the world, so the parent's scale of 2 turns into the
    // child's own.
    child.SetParent({});
    // A position that is not a number and a direction of no length are both ignored, and the child
    // stays as it was.
    child.SetPosition({NAN, 0, 0});
    child.SetForward({});
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 5, 0), 1e-4));
    EXPECT_THAT(child.Forward(), IsNear(RIGHT, 1e-4));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-4));

    parent.SetParent(child);
    // The parent hangs below the child by now, so this would close a circle.
    EXPECT_THROW(child.SetParent(parent), ArgumentError);
}

}  // namespace
}  // namespace engine

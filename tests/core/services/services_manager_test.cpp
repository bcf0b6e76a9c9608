/*
 * Runs ServicesManager through its start-up with small services whose answers are fixed, and
 * checks order, status, events and logged problems. StartUp spawns a manager from JSON that names
 * the services; they are started one after another, and an asynchronous one holds up the rest
 * until it invokes OnInitialized or times out. Services and listeners write into one shared Story,
 * so a test can compare the exact sequence. Listeners for the start-up events have to be added
 * before StartUp, since synchronous services are finished by the time it returns.
 */
#include "core/services/services_manager.h"

#include <fmt/format.h>

#include "tests/core/core_test.h"

namespace core {
namespace {

using enum ServiceStatus;

// Kept in a slot of the engine, so services and listeners share one list. Tests compare it whole,
// which needs it to be empty when a test begins.
std::vector<std::string>& Story() { return Engine::Slot<std::vector<std::string>>(); }

// Records the progress before the service has answered: the first of two services notes 0.00, the
// second 0.50.
void NoteStart(const Object& service) {
    Story().push_back(fmt::format("{} at {:.2f}", service.GetType().ShortName(), ServicesManager::InitProgress()));
}

// Init returns the template argument, so a new kind of outcome takes one line of inheritance.
template <class Base, class Contract, ServiceStatus ANSWER>
struct Service : Base, Contract {
    ServiceStatus Init() override {
        NoteStart(*this);
        return ANSWER;
    }
    void Reset() override { Story().push_back("reset"); }
};
using AsyncService = Service<Object, IServiceAsync, IN_PROGRESS>;

// A Component, unlike the others, so the manager can adopt one from the scene or place a new one
// under its own transform.
struct Flow : Service<Component, IService, SUCCESS> {
    static void Describe(Type<Flow>& type) { type.Name("Test.Flow"); }
};
struct Broken : Service<Object, IService, FAILURE> {
    static void Describe(Type<Broken>& type) { type.Name("Test.Broken"); }
};
struct Confused : Service<Object, IService, UNKNOWN> {
    static void Describe(Type<Confused>& type) { type.Name("Test.Confused"); }
};
struct Slow : AsyncService {
    static void Describe(Type<Slow>& type) { type.Name("Test.Slow"); }
};
// Built like Slow, yet it times out after about 10 seconds, while Slow is still in progress after
// 12.
struct GDPRManager : AsyncService {
    static void Describe(Type<GDPRManager>& type) { type.Name("Test.GDPRManager"); }
};
struct Limited : AsyncService, IServiceTimeoutOverride {
    static void Describe(Type<Limited>& type) { type.Name("Test.Limited"); }
    int InitTimeoutDelay() const override { return 2; }
};
// Answers through the event before Init returns. The first answer wins, so the FAILURE that
// follows is ignored and the inherited 2-second limit no longer applies.
struct Instant : Limited {
    static void Describe(Type<Instant>& type) { type.Name("Test.Instant"); }
    ServiceStatus Init() override {
        OnInitialized.Invoke(*this, SUCCESS);
        return FAILURE;
    }
};
struct Throwing : AsyncService {
    static void Describe(Type<Throwing>& type) { type.Name("Test.Throwing"); }
    ServiceStatus Init() override { throw Error("no network"); }
};

class ServicesManagerTest : public CoreTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        CoreTest::RegisterTypes(types);
        types.Add<Flow, Broken, Confused, Slow, GDPRManager, Limited, Instant, Throwing>();
    }

    // Both arguments are the inner parts of JSON arrays, quotes included. Without keys, the names
    // serve as keys too. Doubled braces are fmt's escape for single ones.
    Ref<ServicesManager> StartUp(std::string_view names, std::string_view keys = {}) {
        return Spawn<ServicesManager>(fmt::format(
            R"({{"components": {{"ServicesManager": {{"_settings": {{"servicesAssemblyNames": [{}], "registeredServices": [{}]}}}}}}}})",
            names, keys.empty() ? names : keys));
    }
};

TEST_F(ServicesManagerTest, StartsServicesInOrderAndWaitsForSlowOnes) {
    // Added twice below, but the story holds a single "initialized": the same callback counts
    // once.
    const Callback<> noteEnd = [] { Story().push_back("initialized"); };
    ServicesManagerEvents::OnServicesInstantiated().AddListener([] { Story().push_back("instantiated"); });
    ServicesManagerEvents::OnServicesInitialized().AddListener(noteEnd);
    ServicesManagerEvents::OnServicesInitialized().AddListener(noteEnd);

    // The unknown type is left out together with its empty key, so progress is counted over two
    // services.
    const auto manager =
        StartUp(R"("Test.Slow, Game", "Test.Missing", "Test.Flow")", R"("Test.Slow", "", "Test.Flow")");
    Advance(12);
    EXPECT_EQ(manager->GetServiceStatus<Slow>(), IN_PROGRESS);
    EXPECT_EQ(manager->GetServiceStatus<Flow>(), NOT_STARTED);
    EXPECT_FALSE(manager->IsInitialized());

    const Ref<Slow> slow = manager->GetService<Slow>();
    slow->OnInitialized.Invoke(*slow, SUCCESS);
    slow->OnInitialized.Invoke(*slow, FAILURE);
    EXPECT_THAT(Story(), ElementsAre("instantiated", "Slow at 0.00", "Flow at 0.50", "initialized"));
    EXPECT_EQ(manager->GetServiceStatus<Slow>(), SUCCESS);
    EXPECT_EQ(ServicesManager::InitProgress(), 1);
    EXPECT_EQ(manager->GetService<Flow>()->GetTransform().Parent(), &manager->GetTransform());
    EXPECT_THAT(Logged(), Contains("[ServicesManager] Service Test.Flow Init with success."));
}

TEST_F(ServicesManagerTest, FailuresAreLoggedAndTheStartUpGoesOn) {
    // With two Flows in the scene, the manager logs the duplicate and takes the first.
    const auto first = Make<Flow>();
    Make<Flow>();
    const auto manager = StartUp(R"("Test.Broken", "Test.Confused", "Test.Throwing", "Test.Flow")");
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("More than one Component of type Test.Flow found"),
                            "[ServicesManager] Service error: Failed to Init service of type Test.Broken.",
                            HasSubstr("Test.Confused is synchronous, it should not return IN_PROGRESS."),
                            HasSubstr("no network"), HasSubstr("Failed to Init service of type Test.Throwing")));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(manager->GetService<Flow>(), first);
    EXPECT_EQ(manager->GetServiceStatus<Confused>(), UNKNOWN);
}

TEST_F(ServicesManagerTest, SilentServicesTimeOutAndAreHeardNoMore) {
    const auto manager = StartUp(R"("Test.Instant", "Test.GDPRManager", "Test.Limited")");
    EXPECT_EQ(manager->GetServiceStatus<Instant>(), SUCCESS);
    Advance(9.9);
    EXPECT_THAT(TakeProblems(), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(TakeProblems(),
                ElementsAre("[ServicesManager] Timeout error: Failed to Init async service of type Test.GDPRManager."));

    // An answer after the timeout leaves FAILURE in place. Limited was started when GDPRManager
    // gave up at about 10 seconds, so its own 2 seconds end near 12, within the next Advance.
    const Ref<GDPRManager> late = manager->GetService<GDPRManager>();
    late->OnInitialized.Invoke(*late, SUCCESS);
    EXPECT_EQ(manager->GetServiceStatus<GDPRManager>(), FAILURE);
    EXPECT_FALSE(manager->IsInitialized());
    Advance(2);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Test.Limited")));
    EXPECT_TRUE(manager->IsInitialized());
}

TEST_F(ServicesManagerTest, RefusesLateListenersAndQuestionsAfterAReset) {
    const auto manager = StartUp(R"("Test.Flow")");
    // The synchronous start-up is already over, so the listener is refused with a logged error and
    // not called.
    ServicesManagerEvents::OnServicesInitialized().AddListener([] { FAIL(); });
    EXPECT_FALSE(manager->GetService<Slow>());
    EXPECT_EQ(manager->GetServiceStatus<Slow>(), UNKNOWN);
    EXPECT_THAT(TakeProblems(),
                ElementsAre(HasSubstr("already initialized"), "[ServicesManager] Type 'Slow' is not a service."));

    ServicesManager::OnServicesReset().AddListener([] { Story().push_back("all reset"); });
    manager->ResetAllServices();
    EXPECT_THAT(Story(), ElementsAre("Flow at 0.00", "reset", "all reset"));
    EXPECT_FALSE(manager->GetService<Flow>());
    EXPECT_EQ(manager->GetServiceStatus<Flow>(), UNKNOWN);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("not yet been instantiated"), HasSubstr("not yet ready")));
}

TEST_F(ServicesManagerTest, KeysThatDoNotMatchTheTypesStopTheStartUp) {
    // One key for two types, then two equal keys: either way nothing is instantiated and one
    // problem is logged.
    for (const char* keys : {R"("a")", R"("a", "a")"}) {
        EXPECT_FALSE(StartUp(R"("Test.Slow", "Test.Broken")", keys)->IsInstantiated());
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("registeredServices")));
    }
}

}  // namespace
}  // namespace core

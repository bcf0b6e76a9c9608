// What the frame loop and the copying of a template cost.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/types/type_registry.h"
#include "tests/support/allocation_counter.h"

using namespace engine;

namespace {

// Has no Update of its own, so it shows what merely being there costs a frame. Its fields are a
// number, a vector, a string and a reference, to give the copying of a template different kinds of
// value. The type must be registered before a template that names it is loaded.
struct Sleeper : Component {
    static void Describe(Type<Sleeper>& type) {
        type.Name("Sleeper")
            .Field("speed", &Sleeper::speed)
            .Field("offset", &Sleeper::offset)
            .Field("label", &Sleeper::label)
            .Field("target", &Sleeper::target);
    }

    float speed = 0;
    Vec3 offset;
    std::string label;
    Ref<Transform> target;
};

// The counter is shared by all tickers, so it gives the total number of calls.
struct Ticker : Component {
    void Update() override { ++updates; }
    /// So that the figure is known to include them.
    inline static std::int64_t updates = 0;
};

// Odd, so element 500 is the exact middle. The checks in main multiply by it, so the work must run
// exactly this many times.
constexpr int RUNS = 1001;

template <class Work>
double MedianMicroseconds(Work work) {
    std::vector<double> times;
    for (int i = 0; i < RUNS; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The objects are left in place, so the frames measured afterwards carry them as well.
template <class T>
void AddMany() {
    for (int i = 0; i < 10'000; ++i) SceneObject::Create("Many")->AddComponent<T>();
}

}  // namespace

int main() {
    Engine engine({.seed = 1, .virtualClock = WallTime()});
    engine.Types().Add<Sleeper>();
    const auto frame = [&] { engine.RunFrame(1.0 / 60); };

    // The three frame figures build on one another: the cost of the sleepers or of the tickers is
    // the difference from the figure before.
    fmt::print("empty frame: {:.2f} us\n", MedianMicroseconds(frame));
    AddMany<Sleeper>();
    fmt::print("with 10,000 components without a per-frame hook: {:.2f} us\n", MedianMicroseconds(frame));
    AddMany<Ticker>();
    fmt::print("with 10,000 more that do nothing in Update: {:.2f} us\n", MedianMicroseconds(frame));
    // 1001 frames of 10,000 tickers make 10,010,000 calls. This has to come before any further
    // frame, which would add another 10,000.
    if (Ticker::updates != RUNS * 10'000) {
        fmt::print(stderr, "{} calls of Update where there should have been {}\n", Ticker::updates, RUNS * 10'000);
        return 1;
    }
    std::vector<int> grown;
    // Growing an empty vector must allocate, so a count of zero means that the counter is not
    // working and the figure below would say nothing.
    if (CountAllocations([&] { grown.resize(1000); }) == 0) {
        fmt::print(stderr, "the allocations are not counted\n");
        return 1;
    }
    fmt::print("allocations in such a frame: {}\n", CountAllocations(frame));

    JsonValue root;
    // Refers to a value inside root, which gets no other member while this is in use.
    JsonValue& components = root.Set("components", {});
    for (int i = 0; i < 15; ++i) {
        // The number after the name keeps the keys distinct; with equal keys the components would
        // not add up to fifteen.
        components.Set(fmt::format("Sleeper#{}", i),
                       JsonValue::Parse(R"({"speed": 2, "label": "one", "target": "@"})"));
    }
    Content::Define("fifteen", root.Dump());
    const Ref<SceneObject> original = Content::Load<SceneObject>("fifteen");
    fmt::print("copying a template of 15 components: {:.2f} us\n", MedianMicroseconds([&] { Instantiate(original); }));

    // Most lookups by kind, such as a label's search for the groups that fade it, find nothing.
    const Ref<SceneObject> copy = Instantiate(original);
    // Both searches add to this one sum: the first should add nothing and the second 1 for each
    // lookup, 1,001,000 in all. A hit in the first or a miss in the second shows in the check at
    // the end.
    int found = 0;
    fmt::print("looking for a kind that none of its 16 components is, 1,000 times: {:.2f} us\n",
               MedianMicroseconds([&] {
                   for (int i = 0; i < 1000; ++i) found += static_cast<bool>(copy->GetComponent<Ticker>());
               }));
    fmt::print("finding its first component of a kind, 1,000 times: {:.2f} us\n", MedianMicroseconds([&] {
                   for (int i = 0; i < 1000; ++i) found += static_cast<bool>(copy->GetComponent<Sleeper>());
               }));
    if (found != RUNS * 1000) {
        fmt::print(stderr, "{} components found where there should have been {}\n", found, RUNS * 1000);
        return 1;
    }
}

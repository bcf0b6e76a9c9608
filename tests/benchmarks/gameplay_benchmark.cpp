// What the small helpers that a match calls in numbers cost: a burst of pooled copies, looking up a flow parameter
// and listing an enumeration's values.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/toolkit/enum_utils.h"
#include "core/toolkit/vessor_log.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/types/type_registry.h"
#include "gameplay/flow/game_flow_parameter.h"
#include "gameplay/layer.h"
#include "gameplay/pool/objects_pool.h"

using namespace engine;

namespace {

// The default of 101 runs is odd, so element 50 is the exact middle. One slow run, such as the
// first, hardly moves it.
template <class Work>
double MedianMicroseconds(Work work, int runs = 101) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

int main() {
    Engine engine({.seed = 1, .virtualClock = WallTime()});
    core::RegisterCoreTypes(engine.Types());
    gameplay::RegisterGameplayTypes(engine.Types());

    Content::Define("Shot", R"({"components": {"PoolableObject": {}}})");
    const auto original = Content::Load<gameplay::PoolableObject>("Shot");
    const Ref<gameplay::ObjectsPool> pool = gameplay::ObjectsPool::Instance();
    for (const int burst : {100, 1000}) {
        // Done before the clock starts, like sizing the vector below, so neither is part of the
        // figure.
        pool->Add(original, burst);
        std::vector<Ref<gameplay::PoolableObject>> shots(static_cast<std::size_t>(burst));
        // The whole burst is out before any copy comes back; recycling each one at once would need
        // only a single copy. Each run returns all it took, so the next starts with the same
        // number available.
        const double micros = MedianMicroseconds([&] {
            for (auto& shot : shots) shot = pool->GetAvailable(original);
            for (const auto& shot : shots) pool->Recycle(shot);
        });
        fmt::print("a burst of {} pooled copies handed out and recycled: {:.1f} us\n", burst, micros);
        // The pool is emptied and a frame run between the bursts, outside the timed part, so that
        // the burst of 1000 does not start with the copies of the burst of 100.
        pool->Clean();
        engine.RunFrame(1.0 / 60);
    }

    std::vector<gameplay::GameFlowParameter> parameters;
    for (const char* name : {"EndState", "Play", "Home", "Retry", "Quit", "Screen", "Level", "Ready"}) {
        parameters.emplace_back(name, gameplay::GameFlowParameterType::Trigger);
    }
    // With the last id, a search from the front has to pass the seven others.
    const int last = parameters.back().Id();
    // Grows by one for each lookup that succeeds, so it ends at 101,000 when all 101 runs of 1,000
    // do.
    int found = 0;
    fmt::print("looking up the last of 8 flow parameters by id, 1,000 times: {:.1f} us\n", MedianMicroseconds([&] {
                   for (int i = 0; i < 1000; ++i) found += gameplay::FindParameter(parameters, last) != nullptr;
               }));

    std::size_t values = 0;
    // The size printed here comes from a separate call that is not timed.
    fmt::print("listing the values of an enumeration of {} values, 1,000 times: {:.1f} us\n",
               core::EnumUtils::GetValues<core::VessorLog::LogSource>().size(), MedianMicroseconds([&] {
                   for (int i = 0; i < 1000; ++i)
                       values += core::EnumUtils::GetValues<core::VessorLog::LogSource>().size();
               }));
    // Printing both sums uses the results of the timed loops, so the compiler cannot drop the
    // loops as having no effect.
    fmt::print("({} {})\n", found, values);
}

// How soon the game shows its home screen, how long a level takes to load, and whether the loop rests between
// frames. It draws off screen, as playtest does, so the window's own start is not counted.

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "app/launch.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/offscreen_display.h"
#include "engine/scene/scene.h"
#include "engine/system/settings.h"
#include "engine/system/temporary_folder.h"
#include "engine/system/time.h"
#include "engine/types/type_registry.h"
#include "gameplay/flow/game_flow.h"
#include "gameplay/flow/game_flow_ids.h"

using namespace engine;

namespace {

using Steady = std::chrono::steady_clock;

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

bool AtHome() {
    const Ref<gameplay::GameFlow> flow = gameplay::GameFlow::Instance();
    return flow && flow->CurrentState() && flow->CurrentState()->Id() == gameplay::GameStates::Home;
}

/// Asks the loop to end once it has run so many frames.
struct FrameCounter : Component {
    static void Describe(Type<FrameCounter>& type) { type.Name("Benchmark.FrameCounter"); }
    void Update() override {
        if (++frames == 120) Engine::RequestQuit();
    }
    /// Read after the loop, when the counter itself may be gone.
    inline static int frames = 0;
};

}  // namespace

int main() {
    const Steady::time_point launch = Steady::now();
    const TemporaryFolder data;
    Engine engine({.dataDir = data.Path(), .contentDirs = {Content::DefaultFolder()}, .seed = 1});
    engine.Types().Add<FrameCounter>();
    app::StartGame(engine, Settings(), app::Audience::PLAYERS);
    const double started = MillisecondsSince(launch);
    OffscreenDisplay display;
    const double drawingReady = MillisecondsSince(launch);
    int frames = 0;
    for (; !AtHome() && frames < 600; ++frames) engine.RunFrame(1.0 / 60);
    if (!AtHome()) {
        fmt::print(stderr, "the home screen did not come in {} frames\n", frames);
        return 1;
    }
    display.Draw();
    fmt::print(
        "home screen drawn {:.0f} ms after launch, in {} frames: the game started after {:.0f} ms, and drawing "
        "was ready {:.0f} ms later\n",
        MillisecondsSince(launch), frames + 1, started, drawingReady - started);

    for (const char* level : {"scenes/levels/meadow", "scenes/levels/frost", "scenes/levels/dunes"}) {
        for (const char* time : {"first", "again"}) {
            const Steady::time_point start = Steady::now();
            const Ref<Scene> scene = Scenes::Load(level);
            const double loaded = MillisecondsSince(start);
            if (!scene) {
                fmt::print(stderr, "{} did not load\n", level);
                return 1;
            }
            engine.RunFrame(1.0 / 60);
            fmt::print("{} loaded {}: {:.1f} ms, and its first frame {:.1f} ms\n", level, time, loaded,
                       MillisecondsSince(start) - loaded);
            Scenes::Unload(scene);
            engine.RunFrame(1.0 / 60);
            engine.RunFrame(1.0 / 60);
        }
    }

    SceneObject::Create("Counter")->AddComponent<FrameCounter>();
    fmt::print("target frame rate: {}\n", Time::TargetFrameRate());
    const Steady::time_point start = Steady::now();
    const double cpuStart = CpuSeconds();
    engine.Run();
    const double wall = MillisecondsSince(start) / 1000;
    const double busy = CpuSeconds() - cpuStart;
    // A loop that ended early, or did not hold a rate, has nothing to rest between.
    if (FrameCounter::frames != 120 || Time::TargetFrameRate() <= 0) {
        fmt::print(stderr, "the loop ran {} frames of 120 at a target of {} a second\n", FrameCounter::frames,
                   Time::TargetFrameRate());
        return 1;
    }
    fmt::print("the loop ran 120 frames in {:.2f} s, and was busy for {:.0f}% of it\n", wall, 100 * busy / wall);
}

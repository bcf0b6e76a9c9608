/*
 * Runs a whole engine inside each test, on a virtual clock and a data folder that outlast a
 * restart. Tests move it frame by frame, and every log line is kept, with those above INFO also
 * gathered as problems that fail the test unless it takes them first.
 */
#include "tests/support/engine_test.h"

#include <thread>

namespace engine {

void EngineTest::SetUp() { Start(); }

void EngineTest::TearDown() {
    // The engine goes first, so that problems logged during its shutdown count too.
    _engine.reset();
    EXPECT_THAT(TakeProblems(), ::testing::IsEmpty()) << "warnings or errors were logged";
}

void EngineTest::Start() {
    const std::filesystem::path shipped = Content::DefaultFolder();
    EngineOptions options{.dataDir = _folder.Path(),
                          .contentDirs = {shipped.parent_path() / "test_content", shipped},
                          .seed = 1,
                          .virtualClock = _wallClock,
                          .logToStandardError = false};
    Configure(options);
    _engine = std::make_unique<Engine>(std::move(options));
    Log::AddAnyThreadListener([this](const LogLine& line) {
        // Lines may arrive from any thread, while the test reads the lists from its own.
        const std::scoped_lock lock(_logMutex);
        _logged.push_back(line.message);
        if (line.level != LogLevel::INFO) _problems.push_back(line.message);
    });
    RegisterTypes(_engine->Types());
}

void EngineTest::Restart() {
    // Unlike KillAndRestart, this lets the engine quit in an orderly way first.
    _engine->Quit();
    KillAndRestart();
}

void EngineTest::KillAndRestart() {
    // Read while the engine still exists; Start hands it to the next one.
    _wallClock = Time::Wall();
    _engine.reset();
    Start();
}

void EngineTest::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame(secondsEach);
}

void EngineTest::Advance(double seconds) { Step(RoundToInt(seconds / FRAME)); }

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so zero seconds
    // still checks it once.
    for (int framesLeft = RoundToInt(seconds / FRAME); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

bool EngineTest::Await(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
        // Frames of zero length let finished background work come in without moving game time on.
        Step(1, 0);
    }
    return true;
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, const Placement& placement) {
    // The number keeps each definition apart, while the last part names every spawned object
    // "Object".
    const std::string path = "spawned/" + std::to_string(++_spawned) + "/Object";
    Content::Define(path, json);
    return Instantiate(Content::Load<SceneObject>(path), placement);
}

std::vector<std::string> EngineTest::TakeProblems() {
    const std::scoped_lock lock(_logMutex);
    return std::exchange(_problems, {});
}

std::vector<std::string> EngineTest::Logged() {
    const std::scoped_lock lock(_logMutex);
    return _logged;
}

}  // namespace engine

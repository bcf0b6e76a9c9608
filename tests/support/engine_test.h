#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "engine/system/temporary_folder.h"
#include "engine/types/type_registry.h"

namespace engine {

/// An engine on a virtual clock over a temporary folder, with seed 1. It sees tests/content/ and, behind that, the
/// shipped content. The test fails if a warning or an error is logged that it did not take with `TakeProblems`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    void SetUp() override;
    void TearDown() override;

    /// Adds the types beyond the engine's own, for each engine that the test starts.
    virtual void RegisterTypes(TypeRegistry& /*types*/) {}
    virtual void Configure(EngineOptions& /*options*/) {}

    Engine& GetEngine() { return *_engine; }
    const std::filesystem::path& DataDir() const { return _folder.Path(); }
    /// Quits, and starts another engine over the same folder. The wall clock runs on.
    void Restart();
    /// The same without quitting, as after a crash.
    void KillAndRestart();

    void Step(int frames = 1, double secondsEach = FRAME);
    /// Runs frames for that long.
    void Advance(double seconds);
    /// Runs frames until the condition holds. False if it does not within that much virtual time.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, double seconds = 10);
    /// For other threads and sockets: runs frames of no length until the condition holds. False after 20 real seconds.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);

    /// Instantiates a template written in the test. Give it assets with `Content::Define`.
    Ref<SceneObject> Spawn(std::string_view json, const Placement& placement = {});
    /// The same, giving the first `T` in it.
    template <class T>
    Ref<T> Spawn(std::string_view json, const Placement& placement = {}) {
        return Spawn(json, placement)->GetComponentInChildren<T>(Inactive::INCLUDE);
    }
    /// A `T` with its defaults on a new scene object.
    template <class T>
    Ref<T> Make(std::string name = "Object", const Ref<Transform>& parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    /// The messages of the warnings and errors since the last call.
    std::vector<std::string> TakeProblems();
    /// Every message so far, of any level.
    std::vector<std::string> Logged();

private:
    void Start();

    TemporaryFolder _folder;
    WallTime _wallClock = std::chrono::sys_days(std::chrono::year(2025) / 6 / 1);
    int _spawned = 0;
    std::mutex _logMutex;
    std::vector<std::string> _logged;
    std::vector<std::string> _problems;
    std::unique_ptr<Engine> _engine;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

}  // namespace engine

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm

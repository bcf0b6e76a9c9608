// How the time to load and to unload a level grows with the number of its objects: the meadow with thousands of
// empty objects beside its own. Both should grow in proportion to the objects: twice the objects, twice the time.

#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "app/launch.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/settings.h"
#include "engine/system/temporary_folder.h"

using namespace engine;

namespace {

using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> extras = {5'000, 10'000, 20'000, 40'000, 100'000};
    if (argc > 1) extras.assign(1, std::stoi(argv[1]));

    const TemporaryFolder data;
    Engine engine({.dataDir = data.Path(), .contentDirs = {Content::DefaultFolder()}, .seed = 1});
    app::StartGame(engine, Settings(), app::Audience::PLAYERS);
    const std::optional<std::filesystem::path> meadow = Content::FindFile("scenes/levels/meadow.json");
    if (!meadow) {
        fmt::print(stderr, "the meadow is not there\n");
        return 1;
    }
    const JsonValue level = JsonValue::Parse(Read(*meadow));
    const std::size_t ownRoots = level["objects"].AsMembers().size();

    for (const int count : extras) {
        JsonValue crowded = level;
        // Added at the end, since a `Set` of each would search the members itself.
        JsonValue::Members& objects = crowded.Find("objects")->AsMembers();
        for (int i = 0; i < count; ++i) objects.emplace_back(fmt::format("Extra{}", i), JsonValue::Members());
        const std::string path = fmt::format("scenes/levels/crowded_{}", count);
        Content::Define(path, crowded.Dump());

        const Steady::time_point loading = Steady::now();
        const Ref<Scene> scene = Scenes::Load(path);
        const double loaded = SecondsSince(loading);
        // The premise: every extra object was made, and every one is gone after the unload.
        const std::vector<Ref<SceneObject>> roots = scene->Roots();
        if (roots.size() != ownRoots + count) {
            fmt::print(stderr, "{} objects were made of {}\n", roots.size(), ownRoots + count);
            return 1;
        }

        const Steady::time_point unloading = Steady::now();
        Scenes::Unload(scene);
        engine.RunFrame(1.0 / 60);
        const double unloaded = SecondsSince(unloading);
        const auto left =
            std::ranges::count_if(roots, [](const Ref<SceneObject>& root) { return static_cast<bool>(root); });
        if (scene || left != 0) {
            fmt::print(stderr, "{} of the {} objects were still there after the unload\n", left, roots.size());
            return 1;
        }
        fmt::print("{} extra objects: loaded in {:.2f} s, unloaded in {:.2f} s\n", count, loaded, unloaded);
    }
}

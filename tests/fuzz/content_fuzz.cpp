// One file of content beside the shipped content, loaded as the game and `playtest check` load it: whatever it holds
// ends as the object or as an error of our own, never as a crash or another exception.

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/system/temporary_folder.h"

namespace {

using namespace engine;

constexpr std::string_view PATH = "fuzz/input";

Engine& StartOnce() {
    static TemporaryFolder data;
    static const std::unique_ptr<Engine> engine = [] {
        auto made = std::make_unique<Engine>(EngineOptions{.dataDir = data.Path(),
                                                           .contentDirs = {Content::DefaultFolder()},
                                                           .seed = 1,
                                                           .virtualClock = WallTime(),
                                                           .logToStandardError = false});
        app::RegisterAllTypes(made->Types());
        return made;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartOnce();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Content::Define(std::string(PATH), text);
    } catch (const ContentError&) {
        return 0;
    }
    const auto attempt = [](auto load) {
        try {
            load();
        } catch (const Error&) {
        }
    };
    attempt([] { Content::TryLoad<Object>(PATH); });
    attempt([] {
        for (const Content::Entry& entry : Content::List()) {
            if (entry.path.starts_with(PATH)) Content::TryLoad<Object>(entry.path);
        }
    });
    // Every asset's type, as an injected field asks for it.
    attempt([] { Content::LoadAll(TypeOf<DataAsset>()); });
    return 0;
}

/*
 * Answers from constants, a version macro and SDL; `DefaultDataDir` alone touches the disk.
 */
#include "engine/system/app_info.h"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/system/error.h"

namespace engine {

std::string_view AppInfo::ProductName() { return "Towerhaul"; }
std::string_view AppInfo::Identifier() { return "com.tarvex.towerhaul"; }
std::string_view AppInfo::Version() { return TOWERHAUL_VERSION; }
std::string_view AppInfo::Platform() { return SDL_GetPlatform(); }

std::filesystem::path AppInfo::DefaultDataDir() {
    // SDL allocates the string, so `SDL_free` must release it, also when the throw below is taken.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(
        SDL_GetPrefPath("Tarvex", std::string(ProductName()).c_str()), SDL_free);
    if (!folder) throw Error(fmt::format("There is no folder for the user's data: {}", SDL_GetError()));
    std::error_code readOnly;
    // A failure lands in `readOnly` instead of throwing, so the folder is still returned.
    std::filesystem::permissions(folder.get(), std::filesystem::perms::owner_all, readOnly);
    return folder.get();
}

}  // namespace engine

/*
 * Answers questions about the machine from `uname`, a DMI file, SDL's locales and the preferences.
 * Locale and network state live in engine slots, where the setters overwrite what the getters
 * return. Nothing here probes the network, so reachability is whatever was last set. The
 * identifier alone goes through the preferences.
 */
#include "engine/system/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <atomic>
#include <fstream>
#include <memory>

#include "engine/engine.h"
#include "engine/system/app_info.h"
#include "engine/system/error.h"
#include "engine/system/guid.h"
#include "engine/system/preferences.h"

namespace engine {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

struct Locale {
    // Takes the user's first choice only. SDL ends its array with a null language, so an empty
    // list is caught by the same test as a missing one, and "en" without a region stays.
    Locale() {
        const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
        // "C" and "POSIX" are locales, but no languages.
        if (!preferred || !preferred->language || !SDL_islower(preferred->language[0])) return;
        language = preferred->language;
        region = preferred->country ? preferred->country : "";
    }

    std::string language = "en";
    std::string region;
};

struct Network {
    std::atomic<NetworkReachability> reachability = NetworkReachability::LOCAL_AREA_NETWORK;
};

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

// Where the DMI file is missing or its first line is blank, `model` stays empty and the hardware
// name, such as "x86_64", stands in.
std::string Device::Model() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? std::string(SystemNames().machine) : model;
}

std::string Device::Name() { return SystemNames().nodename; }

std::string_view Device::TypeName() { return AppInfo::Platform() == "Android" ? "Handheld" : "Desktop"; }

std::string Device::OperatingSystem() { return fmt::format("{} {}", AppInfo::Platform(), SystemNames().release); }

// Saves as soon as it has made one, so that later runs find it.
std::string Device::UniqueIdentifier() {
    constexpr std::string_view KEY = "device_unique_identifier";
    if (Preferences::GetString(KEY).empty()) {
        Preferences::SetString(KEY, NewCompactGuid());
        Preferences::Save();
    }
    return Preferences::GetString(KEY);
}

std::string Device::Language() { return Engine::Slot<Locale>().language; }
std::string Device::Region() { return Engine::Slot<Locale>().region; }

void Device::SetLocale(std::string language, std::string region) {
    Locale& locale = Engine::Slot<Locale>();
    locale.language = std::move(language);
    locale.region = std::move(region);
}

NetworkReachability Device::Reachability() { return Engine::Slot<Network>().reachability; }
void Device::SetReachability(NetworkReachability reachability) { Engine::Slot<Network>().reachability = reachability; }

}  // namespace engine

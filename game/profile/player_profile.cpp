#include "game/profile/player_profile.h"

#include <fmt/format.h>
#include "core/services/dependency.h"
#include "core/storage/data_cache.h"
#include "engine/system/error.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"

namespace game {

void PlayerProfile::PlayerProfileDescriptor::Describe(Type<PlayerProfileDescriptor>& type) {
    type.Name("Profile.Data.PlayerProfile.PlayerProfileDescriptor")
        .Field("name", &PlayerProfileDescriptor::name)
        .Field("xp", &PlayerProfileDescriptor::xp)
        .Field("tuto", &PlayerProfileDescriptor::tuto)
        .Field("gamesPlayed", &PlayerProfileDescriptor::gamesPlayed);
}

void PlayerProfile::Describe(Type<PlayerProfile>& type) {
    type.Name("Profile.Data.PlayerProfile").Mark(Dependency{}).Field("defaultProfile", &PlayerProfile::defaultProfile);
}

PlayerProfile::PlayerProfileDescriptor& PlayerProfile::CurrentProfile() {
    if (!currentProfile) currentProfile = LoadProfile();
    return *currentProfile;
}

PlayerProfile::PlayerProfileDescriptor PlayerProfile::LoadProfile() const {
    try {
        if (const auto stored = DataCache::GetObject<PlayerProfileDescriptor>(PLAYER_PROFILE)) return *stored;
        // Another program may have left a number or bytes there, which would be lost with the next save.
        if (Preferences::HasKey(PLAYER_PROFILE)) throw FormatError("it holds no text");
    } catch (const FormatError& error) {
        // Through the cache, so that the key is listed with the others; then whatever kind of value it was.
        DataCache::SetString(DAMAGED_PROFILE, DataCache::GetString(PLAYER_PROFILE));
        Preferences::CopyKey(PLAYER_PROFILE, DAMAGED_PROFILE);
        Log::Warning(fmt::format("[PlayerProfile] The stored profile cannot be read, and is kept as \"{}\": {}",
                                 DAMAGED_PROFILE, error.what()));
    }
    return defaultProfile;
}

void PlayerProfile::Save() {
    DataCache::SetObject(PLAYER_PROFILE, CurrentProfile());
    DataCache::Save();
}

}  // namespace game

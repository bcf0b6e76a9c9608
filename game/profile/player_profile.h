#pragma once

#include <optional>
#include <string>

#include "engine/content/data_asset.h"
#include "game/layer.h"

namespace game {

/// What the device remembers of its player between runs.
class PlayerProfile : public DataAsset {
public:
    struct PlayerProfileDescriptor {
        static void Describe(Type<PlayerProfileDescriptor>& type);

        std::string name = "Player";
        int xp = 0;
        /// The tutorial is still to be shown.
        bool tuto = true;
        int gamesPlayed = 0;
    };

    static constexpr const char* PLAYER_PROFILE = "player_profile";
    /// Where a stored profile that cannot be read is kept.
    static constexpr const char* DAMAGED_PROFILE = "player_profile_damaged";

    static void Describe(Type<PlayerProfile>& type);

    const PlayerProfileDescriptor& DefaultProfile() const { return defaultProfile; }
    /// Loaded on first use. Changes reach the disk with `Save`.
    PlayerProfileDescriptor& CurrentProfile();
    void Save();

private:
    PlayerProfileDescriptor LoadProfile() const;

    PlayerProfileDescriptor defaultProfile;

    std::optional<PlayerProfileDescriptor> currentProfile;
};

}  // namespace game

/*
 * Adds the profile, the experience table and its bar to the registry; `XpData` comes in through
 * xp_bar.h.
 */
#include "game/profile/register_types.h"

#include "engine/types/type_registry.h"
#include "game/profile/player_profile.h"
#include "game/profile/xp_bar.h"

namespace game {

void RegisterProfileTypes(TypeRegistry& types) { types.Add<PlayerProfile, XpData, XpBar>(); }

}  // namespace game

/*
 * Makes the bot, its personality data and its pause table known to the type registry, each through
 * its own Describe.
 */
#include "game/ai/register_types.h"

#include "engine/types/type_registry.h"
#include "game/ai/hero_ai.h"
#include "game/ai/hero_ai_data.h"
#include "game/ai/hero_ai_xp_data.h"

namespace game {

void RegisterAiTypes(TypeRegistry& types) {
    types.Add<HeroAI>();
    types.Add<HeroAIDataSet>();
    types.Add<HeroAIData>();
    types.Add<HeroAIXpData>();
}

}  // namespace game
